/*
 * Chooses what the dealer says from the state of the table and plays his two-armed gesture. A
 * situation number is turned into a line group by looking at the current player, the dealer's hand
 * and whose turn it is, so it must be asked for while the table still shows that situation.
 * Speaking and the gesture both take a script to wake when they are done.
 */
#include "games/blackjack/BjDealer.h"

#include "engine/kel/kelEndLoop.h"
#include "engine/kel/kelProp.h"
#include "engine/kel/kelScript.h"
#include "engine/platform/DebugPrint.h"
#include "games/blackjack/Bj.h"
#include "games/blackjack/BjCard.h"
#include "games/blackjack/BjDeck.h"
#include "games/blackjack/BjHand.h"
#include "games/blackjack/BjPlayer.h"

namespace
{
constexpr int32_t kOpeningGroup = 52050;
constexpr int32_t kHardTotalGroup = 51997;
constexpr int32_t kSoftTotalGroup = 52017;
constexpr int32_t kLastSoftValue = 19;
constexpr int32_t kInsuranceGroup = 52150;
constexpr int32_t kWinGroup = 52225;
constexpr int32_t kPushGroup = 52175;
constexpr int32_t kLoseGroup = 52075;
constexpr int32_t kDealerBlackjackGroup = 52200;
constexpr int32_t kBlackjackPaidGroup = 52100;
constexpr int32_t kPlayerBustGroup = 52325;
constexpr int32_t kDealerBustGroup = 52125;
constexpr int32_t kDoubleDownGroup = 52250;

int32_t TotalGroup()
{
    const BjPlayer* player = TheBj->GetCurrentGambler();
    const BjDeck* shoe = TheBj->GetShoe();
    // With a shoe of one deck, totals are spoken only on the dealer's turn.
    if (!player || !TheBj->GetRules().showTotals || !shoe ||
        (shoe->GetDecks() <= 1 && TheBj->GetTurn() != Bj::kDealerSeat))
        return BjDealer::kNoLine;
    const BjHand& hand = player->GetHand();
    const int32_t value = hand.GetValue();
    const int32_t hard = hand.GetHardTotal();
    // Soft totals are filed by their hard value: 17 with a hard total of 7 gives 52024, while a
    // hard 17 gives 52014. From 20 up the hard lines serve both, so a soft 20 gives 52017.
    return hard == value || value > kLastSoftValue ? kHardTotalGroup + value
                                                   : kSoftTotalGroup + hard;
}

int32_t ResultGroup()
{
    if (TheBj->DealerHasBlackjack())
        return BjDealer::kNoLine;
    const BjPlayer* player = TheBj->GetCurrentGambler();
    // Only the first hand's marker is read, so a player with several hands, whose results may
    // differ, gets no line.
    if (!player || player->GetHand().GetHands() != 1)
        return BjDealer::kNoLine;
    switch (player->GetHand().GetMarker(0))
    {
        case BjHand::kWinMarker:
            return kWinGroup;
        case BjHand::kPushMarker:
            return kPushGroup;
        case BjHand::kLoseMarker:
            return kLoseGroup;
        default:
            return BjDealer::kNoLine;
    }
}
} // namespace

int32_t BjDealer::LineGroup(int32_t situation)
{
    if (!TheBj)
        return kNoLine;
    switch (situation)
    {
        case 0:
            return kOpeningGroup;
        case 1:
            return TotalGroup();
        case 2:
        {
            const BjCard* upCard = TheBj->DealerHand().CardOf(0, 1);
            return upCard && upCard->GetValue() == BjTotal::kAceValue ? kInsuranceGroup : kNoLine;
        }
        case 3:
            return ResultGroup();
        case 4:
            return TheBj->DealerHasBlackjack() ? kDealerBlackjackGroup : kBlackjackPaidGroup;
        case 5:
            return TheBj->GetTurn() == Bj::kDealerSeat ? kDealerBustGroup : kPlayerBustGroup;
        case 6:
            return kDoubleDownGroup;
        default:
            return kNoLine;
    }
}

void BjDealer::Speak(int32_t situation, kelScript* caller)
{
    const int32_t group = LineGroup(situation);
    // Printed even when the voice is off, since the option is tested only afterwards.
    DebugPrint("\nDealer playing sync: %d\n", group);
    if (group != kNoLine && TheBj && TheBj->GetRules().dealerVoice)
    {
        SayLine(group, caller, 0);
        return;
    }
    // With no line to end, nothing here would wake the caller later, so it is woken at once.
    if (caller)
        Bj::Wait(*caller, 0);
}

void BjDealer::PlayDealGesture(kelScript* caller)
{
    if (!TheBj)
        return;
    kelProp* a = TheBj->GetArmA();
    kelProp* b = TheBj->GetArmB();
    if (b)
    {
        b->SetView(kGestureB);
        b->SetCel(0);
        // Arm B's loop reports to no one; only arm A's wakes the caller, which therefore goes on
        // once and not twice.
        b->SetCycle(new kelEndLoop(nullptr));
    }
    if (a)
    {
        a->SetView(kGestureA);
        a->SetCel(0);
        a->SetCycle(new kelEndLoop(caller));
    }
    else if (caller)
        Bj::Wait(*caller, 0);
}
