/*
 * Takes the High, Low or Both declaration and, for Both, one of two board lines. Five mark buttons
 * and two line pictures all report to Press, which changes the selection and line and redraws the
 * marks. Show limits the usable lines by its mode, and it expects Build to have made the buttons.
 * The choice is read afterwards through the selection and line, not through the button values 4
 * and 5.
 */
#include "games/poker/room/PokerDeclareHiLoDialog.h"

#include "engine/kel/kelText.h"

#include <utility>

namespace
{
struct ButtonRow
{
    int32_t x, y;
    uint8_t key, key2;
    int32_t hitWidth;
};
// Ordered by button value, so row i belongs to value i + 1: High, Low and Both, then the marks for
// the first and second line.
constexpr ButtonRow kRows[] = {
    {9, 31, '1', 'H', 50},   {9, 51, '2', 'L', 50},    {9, 71, '3', 'P', 80},
    {33, 168, '4', 'C', 15}, {104, 168, '5', 'R', 15},
};
struct LineRow
{
    int32_t view, x, y;
};
// Entry 0 is the first line's picture and entry 1 the second's; EnableLine relies on this order.
constexpr LineRow kLines[] = {
    {PokerDeclareHiLoDialog::kFirstLineView, 25, 101},
    {PokerDeclareHiLoDialog::kSecondLineView, 81, 128},
};
constexpr const char* kCaptions[] = {"High", "Low", "Both"};
constexpr int32_t kCaptionFont = 47;
constexpr int32_t kCaptionGap = 18;
constexpr int32_t kCaptionWidth = 60;
constexpr int32_t kCaptionHeight = 16;
constexpr int32_t kLineOn = 1;
constexpr int32_t kLineOff = 0;
} // namespace

PokerDeclareHiLoDialog::~PokerDeclareHiLoDialog()
{
    for (Button*& button : buttons)
        delete std::exchange(button, nullptr);
    for (Button*& button : lineButtons)
        delete std::exchange(button, nullptr);
    for (kelText*& caption : captions)
        delete std::exchange(caption, nullptr);
}

// Places the name 18 to the right of the mark's left edge, so the mark must already be moved into
// place: one at 9, 31 gets its caption at 27, 31. The caller keeps the returned text and deletes
// it, as this dialog's destructor does.
kelText* PokerDeclareHiLoDialog::AddCaption(ViewGroup& dialog, const kelButton& mark,
                                            const char* name)
{
    kelText* caption =
        dialog.AddText(kCaptionFont, mark.GetRect().left + kCaptionGap, mark.GetRect().top,
                       kCaptionWidth, kCaptionHeight, kelText::kAlignLeft | kelText::kAlignMiddle);
    caption->SetText(name);
    return caption;
}

void PokerDeclareHiLoDialog::Build()
{
    SetPic(kPicture, 0);
    AddButtons(kOKHelp);
    SetHelpTopic(kHelpTopic);
    SetMessage("Declare", kTitleFont);
    for (int32_t i = 0; i < static_cast<int32_t>(buttons.size()); ++i)
    {
        auto* button = new Button(this, static_cast<int16_t>(i + 1));
        button->SetPlane(this);
        button->SetView(kMarkView);
        button->ShowSelected(i + 1 == selection);
        button->SetHotKey(kRows[i].key);
        button->SetHotKey2(kRows[i].key2);
        AddButton(button, true);
        button->MoveTo(kRows[i].x, kRows[i].y);
        button->SetHitWidth(kRows[i].hitWidth);
        buttons[i] = button;
        // Only the first three buttons have names; the two line marks go with pictures instead.
        if (i < static_cast<int32_t>(captions.size()))
            captions[i] = AddCaption(*this, *button, kCaptions[i]);
    }
    for (int32_t i = 0; i < static_cast<int32_t>(lineButtons.size()); ++i)
    {
        // The pictures carry the same values, 4 and 5, as the line marks, so a click on either
        // does the same in Press.
        auto* button = new Button(this, static_cast<int16_t>(kBothFirstLine + i));
        button->SetPlane(this);
        button->SetView(kLines[i].view);
        AddButton(button, true);
        button->MoveTo(kLines[i].x, kLines[i].y);
        lineButtons[i] = button;
    }
}

// Switches a line's mark and its picture together; lineNumber must be 1 or 2, as it indexes the
// arrays directly.
void PokerDeclareHiLoDialog::EnableLine(int32_t lineNumber, bool enabled)
{
    const int32_t cel = enabled ? kLineOn : kLineOff;
    Button* picture = lineButtons[lineNumber - 1];
    // One cel for all four looks, so the picture shows whether the line is available and nothing
    // else.
    picture->SetLookCels(cel, cel, cel, cel);
    for (kelButton* button :
         {static_cast<kelButton*>(GetButton(kBoth + lineNumber)), static_cast<kelButton*>(picture)})
        if (enabled)
            button->Enable();
        else
            button->Disable();
}

void PokerDeclareHiLoDialog::Show(int32_t mode)
{
    if (buttons[0])
    {
        // The line starts afresh at each Show: 2 when only the second may be played, otherwise 1,
        // even if the player chose 2 last time in the either-line mode.
        line = mode == kSecondLineOnly ? 2 : 1;
        EnableLine(1, mode != kSecondLineOnly);
        EnableLine(2, mode != kFirstLineOnly);
        // A Both carried over from the last hand shows the line it now plays.
        if (selection == kBoth)
            SelectOnly(kBoth, kBoth + line);
    }
    SetResult(kNoResult);
    kelPlane::Show();
}

// Lights the marks of the two given values and clears the rest. Passing the same value twice
// lights a single mark, as High and Low need.
void PokerDeclareHiLoDialog::SelectOnly(int32_t first, int32_t second)
{
    for (int32_t value = kHigh; value <= kBothSecondLine; ++value)
        GetButton(value)->ShowSelected(value == first || value == second);
}

// Records the choice without setting a result or hiding the dialog, so the player can change it
// before OK.
void PokerDeclareHiLoDialog::Press(int32_t value)
{
    switch (value)
    {
        case kHigh:
        case kLow:
            selection = static_cast<int16_t>(value);
            SelectOnly(value, value);
            break;
        case kBoth:
            selection = kBoth;
            SelectOnly(kBoth, kBoth + line);
            break;
        case kBothFirstLine:
        case kBothSecondLine:
            selection = kBoth;
            // Turns the button value back into a line number: 4 - 3 = 1 and 5 - 3 = 2.
            line = static_cast<int16_t>(value - kBoth);
            SelectOnly(kBoth, value);
            break;
        default:
            break;
    }
}
