/*
 * Toggles its menu when pressed and carries an optional caption that is shown and hidden with it.
 * The menu and the button point at each other, and the button's destructor cuts the menu's side of
 * that link.
 */
#include "engine/kel/kelPopUpButton.h"

#include "engine/kel/kelPopUpMenu.h"
#include "engine/kel/kelText.h"

#include <utility>

namespace
{
constexpr int32_t kLabelOffsetX = 5;
constexpr int32_t kCaptionOffsetX = 4;
constexpr int32_t kCaptionOffsetY = -14;
} // namespace

kelPopUpButton::kelPopUpButton(int32_t buttonValue) : value(buttonValue)
{
    SetLabelAlignment(kelText::kAlignLeft | kelText::kAlignMiddle);
    SetLabelTextOffset(kLabelOffsetX, 0);
}

// The menu outlives its button in the room, and must not reach back to it.
kelPopUpButton::~kelPopUpButton()
{
    if (menu)
        menu->ForgetButton(this);
    // The field is cleared before the delete runs, so a ForgetPart call made during it finds no
    // match.
    delete std::exchange(caption, nullptr);
}

void kelPopUpButton::ForgetPart(kelFeature* part)
{
    if (part == caption)
        caption = nullptr;
    kelButton::ForgetPart(part);
}

void kelPopUpButton::Hide()
{
    kelButton::Hide();
    if (caption)
        caption->Hide();
}

void kelPopUpButton::Show()
{
    kelButton::Show();
    if (caption)
        caption->Show();
}

void kelPopUpButton::DoAction(int32_t)
{
    if (!menu)
        return;
    if (menu->IsShown())
        menu->CloseAll();
    else
        menu->Open();
}

void kelPopUpButton::SetCaption(const char* text, int32_t font)
{
    const bool made = caption == nullptr;
    if (made)
    {
        caption = new kelText;
        caption->SetOwner(this);
        caption->SetPlane(plane);
    }
    caption->SetText(text);
    caption->SetFont(font);
    // Init runs once, after the first text and font are set; later calls only update the caption.
    // A button at (100, 50) has it at (104, 36).
    if (made)
        caption->Init();
    caption->MoveTo(GetX() + kCaptionOffsetX, GetY() + kCaptionOffsetY);
    caption->SetPriority(priority);
}
