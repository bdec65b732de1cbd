/*
 * Runs a two-way radio choice between High and Low. Build makes both marks and their captions,
 * Show puts the choice back to High, and a click comes back through the button's DoAction into
 * Press, which stores the value and redraws both marks.
 */
#include "games/poker/room/PokerSimpleDeclareHiLoDialog.h"

#include "engine/kel/kelText.h"
#include "games/poker/room/PokerDeclareHiLoDialog.h"

#include <utility>

namespace
{
constexpr int32_t kButtonX = 11;
constexpr int32_t kButtonY[] = {31, 51};
constexpr int32_t kHitWidth = 50;
constexpr const char* kCaptions[] = {"High", "Low"};
} // namespace

PokerSimpleDeclareHiLoDialog::~PokerSimpleDeclareHiLoDialog()
{
    for (Button*& button : buttons)
        delete std::exchange(button, nullptr);
    for (kelText*& caption : captions)
        delete std::exchange(caption, nullptr);
}

void PokerSimpleDeclareHiLoDialog::Build()
{
    SetPic(kPicture, 0);
    AddButtons(kOKHelp);
    SetHelpTopic(kHelpTopic);
    SetMessage("Declare", PokerDeclareHiLoDialog::kTitleFont);
    for (int32_t i = 0; i < static_cast<int32_t>(buttons.size()); ++i)
    {
        // Values run from kHigh, so index 0 gets 1 and index 1 gets 2.
        auto* button = new Button(this, static_cast<int16_t>(kHigh + i));
        button->SetPlane(this);
        button->SetView(PokerDeclareHiLoDialog::kMarkView);
        button->ShowSelected(false);
        AddButton(button, true);
        button->MoveTo(kButtonX, kButtonY[i]);
        button->SetHitWidth(kHitWidth);
        buttons[i] = button;
        captions[i] = PokerDeclareHiLoDialog::AddCaption(*this, *button, kCaptions[i]);
    }
}

void PokerSimpleDeclareHiLoDialog::Show()
{
    // Going through Press resets the selection and both marks together, so a Low from the last
    // showing cannot linger.
    Press(kHigh);
    SetResult(kNoResult);
    kelPlane::Show();
}

void PokerSimpleDeclareHiLoDialog::Press(int32_t value)
{
    if (value != kHigh && value != kLow)
        return;
    selection = static_cast<int16_t>(value);
    // The slots are null until Build has run.
    for (Button* button : buttons)
        if (button)
            button->ShowSelected(button->GetValue() == value);
}
