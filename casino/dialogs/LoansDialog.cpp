/*
 * Lets the player at one seat borrow or repay a loan. Build makes the texts and buttons and ends
 * in Refresh, which sets them from the player's record; Press acts on a button and then either
 * refreshes or closes the dialog. The dialog keeps the seat number, not the record, and looks the
 * record up through the current game each time.
 */
#include "casino/dialogs/LoansDialog.h"

#include "casino/bank/CreditLevel.h"
#include "casino/bank/Money.h"
#include "casino/dialogs/DialogParts.h"
#include "casino/dialogs/LoansButton.h"
#include "casino/files/PlayerRecord.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "engine/kel/kelText.h"

#include <string>
#include <utility>

namespace
{
constexpr int32_t kCaptionFont = 32;
constexpr int32_t kTextFont = 47;
constexpr int32_t kTextX = 20;
constexpr int32_t kOwedY = 40;
constexpr int32_t kLevelY = 62;
constexpr int32_t kTextWidth = 230;
constexpr int32_t kTextHeight = 18;
constexpr int32_t kButtonY = 100;
// Indexed by LoansButton's kTake, kRepay and kClose, as is kLabels, so the order must match those
// constants.
constexpr int32_t kButtonX[3] = {20, 100, 180};
constexpr const char* kLabels[3] = {"Borrow", "Repay", "Close"};

// Gives null when there is no game, and callers test for it.
PlayerRecord* RecordOf(int32_t seat)
{
    Game* game = TheCasinoGame();
    return game ? game->GetPlayerRecord(seat) : nullptr;
}
} // namespace

LoansDialog::LoansDialog(CasinoRoom* room, int32_t seat)
    : kelDialogBox(0, true), room(room), seat(seat)
{
}

LoansDialog::~LoansDialog()
{
    delete std::exchange(owed, nullptr);
    delete std::exchange(level, nullptr);
    for (LoansButton*& button : buttons)
        delete std::exchange(button, nullptr);
}

void LoansDialog::Build()
{
    SetMessage("Loans", kCaptionFont);
    constexpr int32_t kLeftMiddle = kelText::kAlignLeft | kelText::kAlignMiddle;
    owed = DialogParts::MakeText(this, kTextFont, kTextX, kOwedY, kTextWidth, kTextHeight, 1,
                                 kLeftMiddle);
    level = DialogParts::MakeText(this, kTextFont, kTextX, kLevelY, kTextWidth, kTextHeight, 1,
                                  kLeftMiddle);
    for (int32_t index = 0; index < 3; ++index)
    {
        buttons[index] = new LoansButton(this, index);
        DialogParts::PlaceButton(buttons[index], this, kLabels[index], kButtonX[index], kButtonY, 1,
                                 index == LoansButton::kClose ? DialogParts::kEscape : 0);
    }
    Show();
    owed->Show();
    level->Show();
    // Must come last, since Refresh uses both texts and the Borrow and Repay buttons without
    // testing them.
    Refresh();
}

// The casino takes the loan back only when the bank can pay it whole.
bool LoansDialog::CanRepay() const
{
    const PlayerRecord* record = RecordOf(seat);
    // The amount due is worked out from the present credit level, not read from a stored sum. A
    // bank with exactly that many dollars is enough.
    return record && record->loanOutstanding &&
           record->bank.dollars >= CreditLevel::LoanAmount(record->creditLevel);
}

void LoansDialog::Refresh()
{
    // Without a record the texts and buttons keep their last state.
    const PlayerRecord* record = RecordOf(seat);
    if (!record)
        return;
    // The credit level alone does not mean a debt: with no loan outstanding the amount shown is 0.
    const int32_t loan = record->loanOutstanding ? CreditLevel::LoanAmount(record->creditLevel) : 0;
    std::string text = "Loan owed: $";
    FormatDollarsAndCents(text, MakeMoney(loan, 0), true, false);
    owed->SetText(text.c_str());
    level->SetText(("Credit level: " + std::to_string(record->creditLevel)).c_str());
    const bool canBorrow = room && room->CanOfferLoan(record->name);
    canBorrow ? buttons[LoansButton::kTake]->Enable() : buttons[LoansButton::kTake]->Disable();
    CanRepay() ? buttons[LoansButton::kRepay]->Enable() : buttons[LoansButton::kRepay]->Disable();
}

// Checks the loan rules again instead of relying on the buttons being disabled. A Borrow or Repay
// that is not allowed changes nothing and just refreshes the window.
void LoansDialog::Press(int32_t index)
{
    Game* game = TheCasinoGame();
    const PlayerRecord* record = RecordOf(seat);
    if (index == LoansButton::kTake && game && record && room && room->CanOfferLoan(record->name))
        room->GrantLoan(seat);
    else if (index == LoansButton::kRepay && game && CanRepay())
        game->RepayLoanIfAble(seat, 1);
    // Borrow and Repay leave the window open, with the texts and buttons brought up to date.
    if (index != LoansButton::kClose)
        return Refresh();
    Hide();
    Close();
    // The room is told last, and Press does not touch the dialog after that.
    if (room)
        room->LoansClosed(this);
}
