#pragma once

#include "tools/art/CelImage.h"
#include "tools/art/GlyphRasterizer.h"
#include "tools/art/ResourceItem.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

// Draws one placeholder cel from its manifest description: the style's plate or mark in its look,
// the label, then the click shape and the blend.
class PictureDrawer
{
public:
    explicit PictureDrawer(std::string fontFolder) : fontFolder_(std::move(fontFolder)) {}

    CelImage Draw(const CelItem& item);
    // Whether the cel's label, at the size it is drawn, fits inside its cel whole: every line of
    // it as wide as the cel allows, and all of them as high.
    bool LabelFits(const CelItem& item);

private:
    struct LabelBox
    {
        int top;
        int height;
        int width;
        int left;
        int size;               // the label's pixel size
        bool condensed = false; // in the condensed face, which the plain one could not fit
    };

    LabelBox LabelBoxOf(const CelItem& item);
    bool Fits(const std::string& label, int width, int height, int size, bool condensed);
    void DrawPlate(CelImage& cel, const CelItem& item);
    void DrawLabel(CelImage& cel, const CelItem& item);
    void DrawCard(CelImage& cel, const CelItem& item);
    int FittedLabelSize(const std::string& label, int width, int height, int largest,
                        bool condensed);
    const GlyphRasterizer& LabelFace(int pixelSize, bool condensed = false);

    std::string fontFolder_;
    std::map<std::pair<int, bool>, std::unique_ptr<GlyphRasterizer>> faces_;
};
