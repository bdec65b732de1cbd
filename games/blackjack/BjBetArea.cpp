/*
 * Decides when a seat's betting circle is open, where its stacks stand and what an action does to
 * the money. ApplyAction adds the main bet again for a Double Down, hands a split to ApplySplit
 * and refunds half on a surrender. Bets are numbered by split hand and slots by screen position,
 * so one bet can change slots as the seat splits further.
 */
#include "games/blackjack/BjBetArea.h"

#include "casino/bank/GamblersBank.h"
#include "casino/online/ORVO.h"
#include "casino/room/CasinoRoom.h"
#include "engine/kel/kelScript.h"
#include "games/blackjack/Bj.h"
#include "games/blackjack/BjAI.h"
#include "games/blackjack/BjBet.h"
#include "games/blackjack/BjHand.h"
#include "games/blackjack/BjPlayer.h"
#include "games/blackjack/BlackjackORVO.h"

namespace
{
struct Point
{
    int32_t x;
    int32_t y;
};
constexpr int32_t kSlots = 5;
// Each seat's stack positions of the split slots: 0 and 1 low, 2 above centre, 3 and 4 above
// left and right.
constexpr Point kSlotStacks[Bj::kPlayerSeats][kSlots] = {
    {{453, 203}, {532, 203}, {499, 120}, {450, 120}, {529, 120}},
    {{300, 272}, {378, 272}, {350, 184}, {300, 184}, {378, 184}},
    {{122, 272}, {200, 272}, {177, 184}, {131, 184}, {209, 184}},
    {{-18, 203}, {61, 203}, {36, 120}, {-18, 120}, {61, 120}}};
constexpr int32_t kTagAboveStack = 15;
} // namespace

CasinoBet* BjBetArea::CreateBet()
{
    return new BjBet(this);
}

int32_t BjBetArea::IsOpen(int32_t)
{
    if (!TheBj)
        return 0;
    const BjPlayer* player = TheBj->GetCurrentGambler();
    // On-line the server names who bets: the own seat's circle opens while it waits for it.
    if (TheORVOCore)
    {
        const BlackjackORVO* adapter = BlackjackORVO::Current();
        return adapter && adapter->GetRoundPhase() == BjTableState::kBetting && player &&
               player->GetSeat() == adapter->OwnSeat() && player->GetSeat() == GetAreaKind();
    }
    // Off-line the script's state decides, and a computer seat's circle stays closed even in its
    // turn.
    CasinoRoom* room = CasinoRoom::Current();
    kelScript* script = room ? room->GetScript() : nullptr;
    return script && script->GetState() == Bj::kTakeBetState && player &&
           player->GetSeat() == GetAreaKind() && player->IsHuman();
}

Money BjBetArea::HalfOf(const Money& amount)
{
    // 25 dollars give 12 dollars and 50 cents; the amount's own cents play no part.
    return MakeMoney(amount.dollars / 2, static_cast<int8_t>(amount.dollars % 2 != 0 ? 50 : 0));
}

void BjBetArea::MoveBetToSlot(int32_t bet, int32_t slot)
{
    const int32_t seat = GetAreaKind();
    // A seat or slot outside the table leaves the bet where it was.
    if (seat < 0 || seat >= Bj::kPlayerSeats || slot < 0 || slot >= kSlots)
        return;
    const Point at = kSlotStacks[seat][slot];
    SetBetStackPosition(at.x, at.y, 0, bet);
    SetBetTagPosition(at.x, at.y - kTagAboveStack, 0, bet);
}

void BjBetArea::ApplySplit(int32_t current, int32_t hands, const Money& stake)
{
    // The hand count is the one before the split, so the new bet's index equals it: 1, 2, then 3
    // for the last split.
    int32_t newBet = 3;
    if (current == 0 && hands == 1)
    {
        MoveBetToSlot(0, 0);
        // Bet 0 already has chips, so its stack is rebuilt after the move; bet 1 only needs its
        // position before the stake arrives.
        Bet(0).BuildChipStack();
        MoveBetToSlot(1, 1);
        newBet = 1;
    }
    else if (current <= 1 && hands == 2)
    {
        // The third hand goes above centre, and the two low stacks stay put.
        MoveBetToSlot(2, 2);
        newBet = 2;
    }
    else
    {
        // For a fourth hand the stack above centre makes room: bet 2 moves to the upper left and
        // bet 3 takes the upper right.
        MoveBetToSlot(2, 3);
        Bet(2).BuildChipStack();
        MoveBetToSlot(3, 4);
    }
    // The stake comes last, once its bet has a position.
    PlaceBet(1, stake, newBet, 0);
}

void BjBetArea::ApplyAction(BjPlayer& player)
{
    const BjHand& hand = player.GetHand();
    const Money main = player.GetMainBet();
    const int32_t current = hand.GetCurrent();
    switch (player.action)
    {
        case BjAI::kDoubleDown:
            return PlaceBet(1, main, current, 0);
        case BjAI::kSplit:
            return ApplySplit(current, hand.GetHands(), main);
        case BjAI::kSurrender:
        {
            const Money refund = MakeMoney(
                main.dollars / 2, static_cast<int8_t>(main.dollars % 2 != 0 ? 50 : main.cents));
            player.GetBank()->AddAmount(refund);
            // The result records the lost half as a negative amount: a 25 dollar stake gives -12
            // dollars and -50 cents.
            player.AddResult(MakeMoney(-refund.dollars, static_cast<int8_t>(-refund.cents)));
            Bet(current).SetAmount({});
            return;
        }
        default:
            return;
    }
}
