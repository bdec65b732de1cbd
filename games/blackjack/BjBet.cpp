/*
 * Looks after the chip pictures of one bet, with a second stack after a Double Down, and pays its
 * wins. BuildChipStack goes by the action of the seat in turn: it copies the standing chips,
 * realigns existing copies or leaves the work to CasinoBet. Copies belong to this bet and pair
 * with the own chips by index. Settle passes other results to CasinoBet and pays a win into the
 * gambler's bank itself.
 */
#include "games/blackjack/BjBet.h"

#include "casino/bank/Gambler.h"
#include "casino/bank/GamblersBank.h"
#include "casino/online/ORVO.h"
#include "casino/room/CasinoRoom.h"
#include "engine/kel/kelActor.h"
#include "engine/kel/kelView.h"
#include "games/blackjack/Bj.h"
#include "games/blackjack/BjAI.h"
#include "games/blackjack/BjHand.h"
#include "games/blackjack/BjPlayer.h"
#include "games/blackjack/BjTotal.h"

#include <cmath>
#include <utility>

namespace
{
constexpr int32_t kMostDollars = GamblersBank::kMostDollars;

BjPlayer* SeatInTurn()
{
    return TheBj ? TheBj->GetCurrentGambler() : nullptr;
}
} // namespace

BjBet::~BjBet()
{
    CasinoBet::RemoveChips();
    doubled = 0;
    DeleteCopyChips();
}

void BjBet::ForgetPart(kelFeature* part)
{
    CasinoBet::ForgetPart(part);
    // Clearing the matching pointer keeps DeleteCopyChips from deleting that part a second time.
    for (kelView*& chip : copyChips)
        if (chip == part)
            chip = nullptr;
}

void BjBet::DeleteCopyChips()
{
    // The slot is already null when the delete runs, so a ForgetPart call during it finds nothing
    // to match.
    for (kelView*& chip : copyChips)
        delete std::exchange(chip, nullptr);
}

int32_t BjBet::CountCopyChips() const
{
    // Counting stops at the first empty slot, so copies behind a gap are not included.
    int32_t count = 0;
    while (count < kChipViews && copyChips[count])
        ++count;
    return count;
}

int32_t BjBet::ContainsPoint(int32_t x, int32_t y)
{
    if (CasinoBet::ContainsPoint(x, y))
        return 1;
    for (kelView* chip : copyChips)
        if (chip && chip->ContainsPoint(x, y))
            return 1;
    return 0;
}

void BjBet::RemoveChips()
{
    CasinoBet::RemoveChips();
    doubled = 0;
    DeleteCopyChips();
}

int32_t BjBet::ChipWidth() const
{
    // An empty stack counts as wide.
    return chips[0] && chips[0]->GetCel() <= kLastNarrowCel ? kNarrowChip : kWideChip;
}

void BjBet::PlaceBesideCopies(int32_t shift)
{
    const int32_t width = ChipWidth();
    for (int32_t k = 0; k < kChipViews && chips[k]; ++k)
    {
        chips[k]->MoveTo(stackX - shift, stackY + k * stepY);
        if (copyChips[k])
            copyChips[k]->MoveTo(chips[k]->GetX() + width, chips[k]->GetY());
    }
}

void BjBet::BuildChipStack()
{
    BjPlayer* player = SeatInTurn();
    // This branch builds no own chips: it copies those already standing, so the stake's stack has
    // to exist before the Double Down is drawn.
    if (player && player->action == BjAI::kDoubleDown)
    {
        // Old copies go first, because the loop below overwrites their slots and would leak them.
        DeleteCopyChips();
        doubled = 1;
        const int32_t split = player->GetHand().GetCurrent();
        const int32_t width = ChipWidth();
        // Splits 0 and 2 move their own stack left by half a chip, 33 / 2 = 16 pixels for a narrow
        // one. The other splits stay at stackX and only gain a copy on the right.
        PlaceBesideCopies(split == 0 || split == 2 ? width / 2 : 0);
        for (int32_t k = 0; k < kChipViews && chips[k]; ++k)
        {
            auto* copy = new kelView;
            if (!copy)
                break;
            copy->SetOwner(this);
            copy->SetPlane(GetPlane());
            copy->SetPixelHit(true);
            copy->InitAt(chips[k]->GetView(), chips[k]->GetX() + width, chips[k]->GetY(),
                         chips[k]->GetPriority());
            copy->SetCel(chips[k]->GetCel());
            copy->Show();
            copyChips[k] = copy;
        }
        return;
    }
    // Reached when copies still stand but the action is no longer a Double Down: both stacks are
    // realigned and the own chips are not rebuilt.
    if (copyChips[0])
        return PlaceBesideCopies(ChipWidth() / 2);
    CasinoBet::BuildChipStack();
}

void BjBet::Settle(int32_t result, int32_t removeChips)
{
    if (result < kLost || result > kWon)
        return;
    if (result != kWon)
        return CasinoBet::Settle(result, removeChips);
    CasinoRoom* room = CasinoRoom::Current();
    Gambler* gambler = room ? room->GetCurrentGambler() : nullptr;
    if (!gambler)
        return;
    previousAmount = amount;
    lastResult = kWon;
    // A negative streak starts over: -3 gives max(-3, 0) + 1 = 1.
    gambler->SetStreak(std::max(gambler->GetStreak(), 0) + 1);
    const double odds = GetOdds();
    // Only whole dollars are multiplied and the fraction is cut: 15 dollars at odds of 1.5 give
    // 22, and the phase cases below deal with the lost half. The limit is tested on the double,
    // before a value too large for int32_t could be cast.
    const double raw = std::trunc(amount.dollars * odds);
    Money winnings = MakeMoney(raw >= kMostDollars ? kMostDollars : static_cast<int32_t>(raw), 0);
    if (TheBj && TheBj->GetPhase() == Bj::kInsuranceSettlement)
    {
        // A half-dollar insurance stake wins its odd half dollar as a whole one.
        if (amount.cents != 0 && winnings.dollars < kMostDollars)
            ++winnings.dollars;
    }
    else if (TheBj && !TheORVOCore && TheBj->GetPhase() == Bj::kDecisions)
    {
        // A blackjack pays 3 to 2 in dollars; the odd half dollar comes here.
        const BjPlayer* player = SeatInTurn();
        if (player && player->GetHand().Count() == 2 &&
            player->GetHand().TotalOf(0).GetBest() == BjTotal::kBlackjack &&
            amount.dollars % 2 != 0 && winnings.dollars < kMostDollars)
            winnings.cents = 50;
    }
    // The 64-bit sum keeps stake plus winnings from overflowing before the limit is tested.
    const int64_t dollars = int64_t{amount.dollars} + winnings.dollars;
    const bool capped = dollars >= kMostDollars;
    const Money returned = capped
                               ? MakeMoney(kMostDollars, 0)
                               : MakeMoney(static_cast<int32_t>(dollars), static_cast<int8_t>(0));
    Money paid = returned;
    // At the cap the cents are dropped. Below it, 50 + 50 = 100 still fits an int8_t.
    if (!capped)
        AddMoney(returned, MakeMoney(0, static_cast<int8_t>(amount.cents + winnings.cents)), paid);
    // The qualified call bypasses the override, which would see the Double Down or the standing
    // copies and not rebuild the own stack.
    if (doubled)
        CasinoBet::BuildChipStack();
    gambler->GetBank()->AddAmount(paid);
    gambler->AddResult(winnings);
    AddAmount(winnings);
}
