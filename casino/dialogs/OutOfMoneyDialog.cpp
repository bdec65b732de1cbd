/*
 * Offers a broke player up to three ways on as radio buttons and carries out the checked one.
 * Build must run first, with the gambler concerned, because ShowAll and Apply use the controls it
 * makes. Apply acts on the group's selected value, closes the dialog and lets the room go on.
 */
#include "casino/dialogs/OutOfMoneyDialog.h"

#include "casino/bank/Gambler.h"
#include "casino/dialogs/DialogParts.h"
#include "casino/dialogs/OutOfMoneyButton.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "engine/kel/kelButtonGroup.h"
#include "engine/kel/kelRadioButton.h"
#include "engine/kel/kelText.h"

#include <utility>

namespace
{
constexpr int32_t kCaptionFont = 32;
constexpr int32_t kOptionsFont = 47;
constexpr int32_t kOptionsX = 33;
constexpr int32_t kOptionsY = 54;
constexpr int32_t kButtonX = 107;
constexpr int32_t kButtonY = 191;
constexpr int32_t kChoiceX = 33;
// Indexed by kLoan, kReset and kSkip, as are the labels and the choices array.
constexpr int32_t kChoiceY[3] = {78, 99, 121};
constexpr const char* kChoiceLabels[3] = {"I'll take a loan based on my credit rating",
                                          "Reset my character and clear my statistics",
                                          "Skip me when it's my turn"};
} // namespace

OutOfMoneyDialog::OutOfMoneyDialog(CasinoRoom* room) : kelDialogBox(0, true), room(room) {}

OutOfMoneyDialog::~OutOfMoneyDialog()
{
    delete std::exchange(button, nullptr);
    // The radio buttons are deleted before the group they were added to. Choices that were not
    // built are null, and deleting null does nothing.
    for (kelRadioButton*& choice : choices)
        delete std::exchange(choice, nullptr);
    delete std::exchange(group, nullptr);
    delete std::exchange(options, nullptr);
}

void OutOfMoneyDialog::Build(Gambler* broke)
{
    SetMessage("You're Broke!", kCaptionFont);
    gambler = broke;
    options = DialogParts::MakeText(this, kOptionsFont, kOptionsX, kOptionsY, 200, 20, 1,
                                    kelText::kAlignLeft | kelText::kAlignTop);
    options->SetText("Options");
    button = new OutOfMoneyButton(this);
    DialogParts::PlaceButton(button, this, "OK", kButtonX, kButtonY, 1, DialogParts::kEnter);
    group = new kelButtonGroup;
    group->SetPlane(this);
    group->SetPriority(1);
    group->Init();
    const bool loan = room && gambler && room->CanOfferLoan(gambler->GetName());
    // Without a loan on offer the loop starts at kReset. The loan's slot in choices then stays
    // null, so GetChoice(kLoan) returns null, and the other two keep their places at y 99 and 121.
    for (int32_t value = loan ? kLoan : kReset; value <= kSkip; ++value)
    {
        choices[value] = new kelRadioButton(value, value == kSkip);
        group->AddButton(choices[value]);
        DialogParts::PlaceChoice(choices[value], DialogParts::kRadioView, this,
                                 kChoiceLabels[value], kChoiceX, kChoiceY[value]);
    }
}

void OutOfMoneyDialog::ShowAll()
{
    Show();
    options->Show();
    group->Show();
    button->Show();
}

// Does nothing without a game or a gambler, or for a value that is none of the three; Apply closes
// the dialog all the same.
void OutOfMoneyDialog::ApplyChoice(int32_t value)
{
    Game* game = TheCasinoGame();
    if (!game || !gambler)
        return;
    if (value == kLoan)
    {
        // Loans are granted by seat, so the gambler's character is first turned into a seat
        // number. A negative result means no seat was found, and no loan is made.
        const int32_t seat = game->FindSeatOfCharacter(gambler->GetCharacter());
        if (seat >= 0 && room)
            room->GrantLoan(seat);
    }
    else if (value == kReset)
        game->ResetPlayer(gambler->GetName(), 0);
    else if (value == kSkip)
        gambler->SetSkip(1);
}

void OutOfMoneyDialog::Apply()
{
    // Comes before ContinueAfterBroke, so that the loan, reset or skip has been dealt with when
    // the round goes on.
    ApplyChoice(group->GetSelectedValue());
    Hide();
    Close();
    if (room)
    {
        room->ContinueAfterBroke();
        room->OutOfMoneyClosed(this);
    }
}
