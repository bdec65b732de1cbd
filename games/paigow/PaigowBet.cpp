/*
 * Settles a seat's stake in one of two ways, depending on who banks. With the dealer as banker the
 * base class does it all; with a player as banker, money is added to and taken from the gamblers'
 * banks directly. The bettor is taken to be the table's current player, so the table must make
 * that seat current before it settles the bet.
 */
#include "games/paigow/PaigowBet.h"

#include "casino/bank/GamblersBank.h"
#include "games/paigow/Paigow.h"
#include "games/paigow/PaigowPlayer.h"

#include <algorithm>

namespace
{
// A debit goes through here as well, as a negated amount.
void Credit(Gambler& gambler, const Money& money)
{
    GamblersBank& bank = *gambler.GetBank();
    bank.SetAmount(GamblersBank::CappedSum(bank.GetAmount(), money));
}
} // namespace

void PaigowBet::Settle(int32_t result, int32_t removeChips)
{
    if (!ThePaigow || ThePaigow->GetBanker() == Paigow::kDealerSeat)
    {
        CasinoBet::Settle(result, removeChips);
        return;
    }
    SettleWithPlayerBanker(result);
}

void PaigowBet::SettleWithPlayerBanker(int32_t result)
{
    previousAmount = amount;
    lastResult = result;
    PaigowPlayer* banker = ThePaigow->GetPlayer(ThePaigow->GetBanker());
    PaigowPlayer* bettor = ThePaigow->GetCurrentPlayer();
    if (!banker)
        return;
    // Without a current player the bet counts as the dealer's, so bettor is not used below. The
    // dealer has no bank to change, and only the banker's side is booked.
    const bool dealerBets = !bettor || bettor->GetSeat() == Paigow::kDealerSeat;
    // The banker collects 95 per 100 of a lost stake's dollars and pays a won one in full,
    // while the seat keeps only 95 per 100 of it: the house's commission either way.
    const Money paid = Winnings(MakeMoney(amount.dollars, 0), oddsNumerator, oddsDenominator);
    switch (result)
    {
        case kLost:
            RemoveChips();
            if (!dealerBets)
            {
                // A loss ends a winning run: a streak of 3 becomes -1, and -2 becomes -3.
                bettor->SetStreak(std::min(bettor->GetStreak(), 0) - 1);
                bettor->AddResult(Negated(amount));
            }
            Credit(*banker, paid);
            banker->AddResult(paid);
            break;
        case kPush:
            if (!dealerBets)
                Credit(*bettor, amount);
            break;
        case kWon:
        {
            // AddAmount below raises the bet's amount by the winnings, so the banker's debt is
            // saved first. At 95 to 100, a stake of 100 credits the seat with 195 and costs the
            // banker 100.
            const Money stake = amount;
            if (!dealerBets)
            {
                bettor->SetStreak(std::max(bettor->GetStreak(), 0) + 1);
                const Money winnings = MakeMoney(paid.dollars, amount.cents);
                Money total;
                AddMoney(amount, winnings, total);
                Credit(*bettor, total);
                bettor->AddResult(winnings);
                AddAmount(winnings);
            }
            Credit(*banker, Negated(stake));
            banker->AddResult(Negated(stake));
            break;
        }
        default:
            break;
    }
}
