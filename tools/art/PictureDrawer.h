#pragma once

#include "tools/art/CelImage.h"
#include "tools/art/GlyphRasterizer.h"
#include "tools/art/ResourceItem.h"

#include <map>
#include <memory>
#include <string>

// Draws one placeholder cel from its manifest description: the style's plate or mark in its look,
// the label, then the click shape and the blend.
class PictureDrawer
{
public:
    explicit PictureDrawer(std::string fontFolder) : fontFolder_(std::move(fontFolder)) {}

    CelImage Draw(const CelItem& item);

private:
    void DrawPlate(CelImage& cel, const CelItem& item);
    void DrawLabel(CelImage& cel, const CelItem& item);
    void DrawCard(CelImage& cel, const CelItem& item);
    int FittedLabelSize(const std::string& label, int width, int height, int largest);
    const GlyphRasterizer& LabelFace(int pixelSize);

    std::string fontFolder_;
    std::map<int, std::unique_ptr<GlyphRasterizer>> faces_;
};
