/*
 * Builds a titled box from three parts on its own plane: a highlight frame, a shadow frame one
 * pixel right and down of it, and a title across the top edge. Init makes the parts and lays them
 * out from the box's rectangle; SetPriority, Hide and Show then pass on to them. Title and font
 * may be set before Init, which applies them, or after it, when the title is refitted at once.
 */
#include "engine/kel/kelGroupBox.h"

#include "engine/kel/kelRect.h"
#include "engine/kel/kelText.h"

#include <algorithm>

namespace
{
// The title stands 10 pixels in from the left over the top edge, centred in its patch.
constexpr int32_t kTitleInset = 10;
constexpr int32_t kTitleRaise = 5;
constexpr int32_t kTitlePadding = 8;
constexpr int32_t kTitleRightMargin = 15;
constexpr int32_t kTitleAlignment = kelText::kAlignCentre | kelText::kAlignTop;
} // namespace

bool kelGroupBox::MakeParts()
{
    // Parts already made are kept, so a repeated Init does not make a second set.
    if (!highlightFrame)
        highlightFrame = new kelRect;
    if (!shadowFrame)
        shadowFrame = new kelRect;
    if (!title)
        title = new kelText;
    if (!highlightFrame || !shadowFrame || !title)
        return false;
    highlightFrame->SetPlane(plane);
    shadowFrame->SetPlane(plane);
    title->SetPlane(plane);
    return true;
}

void kelGroupBox::Init()
{
    kelFeature::Init();
    if (!MakeParts())
        return;
    const int32_t x = rect.left;
    const int32_t y = rect.top;
    const int32_t width = GetWidth();
    const int32_t height = GetHeight();
    // A 100 x 60 box at (20, 30) gets two 99 x 59 frames, at (20, 30) and (21, 31), which together
    // span exactly the box.
    highlightFrame->SetSize(width - 1, height - 1);
    highlightFrame->MoveTo(x, y);
    highlightFrame->Init();
    shadowFrame->SetSize(width - 1, height - 1);
    shadowFrame->MoveTo(x + 1, y + 1);
    shadowFrame->Init();
    title->MoveTo(x + kTitleInset, y - kTitleRaise);
    // The title is measured in its own font, so the font comes first.
    if (titleFont != kTextFont)
        title->SetFont(titleFont);
    FitTitle();
    // The text's colour also fills its box, so the title blanks the frame lines behind it.
    title->SetColor(face.red, face.green, face.blue);
    title->SetAlignment(kTitleAlignment);
    title->Init();
    highlightFrame->SetFrameColor(highlight.red, highlight.green, highlight.blue);
    highlightFrame->SetFillColor(0, 0, 0);
    shadowFrame->SetFrameColor(shadow.red, shadow.green, shadow.blue);
    shadowFrame->SetFillColor(face.red, face.green, face.blue);
    // kelFeature::Init set the priority before the parts were there to receive it. The base finds
    // it unchanged now, but the parts get theirs.
    SetPriority(priority);
    // New parts start hidden, so a box shown before Init has to show them here.
    if (!hidden)
        Show();
}

void kelGroupBox::FitTitle()
{
    if (!title || !titleString)
        return;
    title->SetText(titleString->c_str());
    // In a box 200 wide, a text of 60 gives a title of 68, while one of 300 is held to 185.
    title->SetWidth(
        std::min(title->GetTextWidth() + kTitlePadding, GetWidth() - kTitleRightMargin));
    title->SetHeight(title->GetLineHeight() + 1);
}

void kelGroupBox::SetPriority(int32_t newPriority)
{
    kelFeature::SetPriority(newPriority);
    // Higher priorities are drawn later, so the order is shadow, highlight, title, and the title
    // can cover both frames' lines.
    if (highlightFrame)
        highlightFrame->SetPriority(newPriority + 1);
    if (shadowFrame)
        shadowFrame->SetPriority(newPriority);
    if (title)
        title->SetPriority(newPriority + 2);
}

void kelGroupBox::Hide()
{
    kelFeature::Hide();
    if (highlightFrame)
        highlightFrame->Hide();
    if (shadowFrame)
        shadowFrame->Hide();
    if (title)
        title->Hide();
}

void kelGroupBox::Show()
{
    kelFeature::Show();
    if (highlightFrame)
        highlightFrame->Show();
    if (shadowFrame)
        shadowFrame->Show();
    // Without a string the title stays hidden, as its filled box would blank a piece of the frame.
    if (title && titleString)
        title->Show();
}

void kelGroupBox::SetTitle(const char* text)
{
    titleString.reset();
    if (!text)
        return;
    titleString = text;
    FitTitle();
}

void kelGroupBox::SetTitleFont(int32_t font)
{
    titleFont = font;
    if (!title || font == kTextFont)
        return;
    title->SetFont(font);
    // The width and height were measured in the previous font.
    FitTitle();
}
