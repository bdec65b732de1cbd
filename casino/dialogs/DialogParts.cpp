/*
 * Sets up buttons, choices and texts in one common style for the casino dialogs. The placing
 * methods work on a control that the caller has made and leave it shown, while MakeText creates
 * its text and leaves showing it to the caller. The class keeps no state, and the caller keeps
 * ownership throughout.
 */
#include "casino/dialogs/DialogParts.h"

#include "engine/kel/kelButton.h"
#include "engine/kel/kelCheckBox.h"
#include "engine/kel/kelText.h"

namespace
{
constexpr int32_t kButtonFonts[3] = {35, 36, 51};
constexpr int32_t kDefaultLookCels[4] = {4, 5, 6, 7};
constexpr int32_t kOkPriority = 1;
constexpr int32_t kChoiceFonts[2] = {37, 48};
constexpr int32_t kChoiceGap = 20;
constexpr int32_t kChoicePriority = 1;
} // namespace

void DialogParts::PlaceButton(kelButton* button, kelPlane* plane, const char* label, int32_t x,
                              int32_t y, int32_t priority, uint8_t hotKey)
{
    button->SetPlane(plane);
    // These fonts replace any set earlier, so a dialog that wants others must set them after this
    // call.
    button->SetLabelFonts(kButtonFonts[0], kButtonFonts[1], kButtonFonts[2]);
    button->SetView(kButtonView);
    button->InitButton(0, 0);
    button->SetPriority(priority);
    button->SetLabel(label);
    // A hotKey of 0 means that the button gets no key.
    if (hotKey)
        button->SetHotKey(hotKey);
    button->MoveTo(x, y);
    button->Show();
}

void DialogParts::MarkAsDefault(kelButton* button)
{
    button->SetLookCels(kDefaultLookCels[0], kDefaultLookCels[1], kDefaultLookCels[2],
                        kDefaultLookCels[3]);
}

void DialogParts::PlaceOkButton(kelButton* button, kelPlane* plane, int32_t x, int32_t y)
{
    // The looks are chosen first, so they are in place when PlaceButton initializes and shows the
    // button.
    MarkAsDefault(button);
    PlaceButton(button, plane, "OK", x, y, kOkPriority, kEnter);
}

void DialogParts::PlaceChoice(kelCheckBox* box, int32_t view, kelPlane* plane, const char* label,
                              int32_t x, int32_t y)
{
    box->SetPlane(plane);
    box->SetLabelFonts(kChoiceFonts[0], -1, kChoiceFonts[1]);
    box->SetView(view);
    box->SetLabelGap(kChoiceGap);
    box->InitButton(0, 0);
    box->SetPriority(kChoicePriority);
    box->SetLabel(label);
    box->MoveTo(x, y);
    box->Show();
}

kelText* DialogParts::MakeText(kelPlane* plane, int32_t font, int32_t x, int32_t y, int32_t width,
                               int32_t height, int32_t priority, int32_t alignment)
{
    // The caller owns the new text and has to delete it. It has no content yet.
    auto* text = new kelText;
    text->SetPlane(plane);
    text->SetAlignment(alignment);
    text->SetWidth(width);
    text->SetHeight(height);
    text->SetFont(font);
    text->SetPriority(priority);
    text->MoveTo(x, y);
    text->Init();
    return text;
}
