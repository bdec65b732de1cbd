#pragma once

#include "engine/kel/kelColor.h"
#include "engine/kel/kelFeature.h"

#include <cstdint>
#include <optional>
#include <string>

class kelRect;
class kelText;

// An engraved frame with a title around a group of controls: a light frame over a dark one
// offset by a pixel, the dark one filled with the face grey, and the title on a patch of face
// grey across the top edge. The parts are features of the box's plane, made by Init; moving or
// resizing the box later leaves them where they are.
class kelGroupBox : public kelFeature
{
public:
    kelGroupBox() = default;

    void Init() override;
    // The frames at the box's priority and one above, the title two above.
    void SetPriority(int32_t newPriority) override;
    void Hide() override;
    // The title only when the box has one.
    void Show() override;

    // Null removes the title text the box keeps.
    void SetTitle(const char* text);
    // -1 leaves the text's own font.
    void SetTitleFont(int32_t font);

    kelRect* GetHighlightFrame() const { return highlightFrame; }
    kelRect* GetShadowFrame() const { return shadowFrame; }
    kelText* GetTitle() const { return title; }

private:
    static constexpr int32_t kTextFont = -1;

    bool MakeParts();
    // Sizes the title to its text, at most the box's width less 15.
    void FitTitle();

    kelColor face = kelColorFace;
    kelColor highlight = kelColorHighlight;
    kelColor shadow = kelColorShadow;
    kelRect* highlightFrame = nullptr;
    kelRect* shadowFrame = nullptr;
    kelText* title = nullptr;
    std::optional<std::string> titleString;
    int32_t titleFont = kTextFont;
};
