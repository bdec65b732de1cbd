/*
 * Runs the start of a draw hand as a state machine: each state does its step, then books the next
 * state and its delay. Seats are taken, the cards shuffled and the pot started; then the ante
 * states loop until the pot reports an end, and the deal state loops until all cards are out. The
 * steps share the table's DrawHandState and its current seat, which names whoever pays or receives
 * next. Chairs are places at the table, while the pot uses the seat numbers given out for this
 * hand.
 */
#include "games/poker/online/WEXDealDrawScript.h"

#include "games/poker/drawstud/computer/DrawComputerMemory.h"
#include "games/poker/online/WEXPokerGame.h"
#include "games/poker/online/WEXPokerPlayer.h"

namespace
{
enum State : int32_t
{
    kTakeSeats = 0,
    kShuffle = 1,
    kStartPot = 2,
    kOpenAntes = 3,
    kAnte = 4,
    kNextAnte = 5,
    kDeal = 6,
    kDone = 8,
};

constexpr int32_t kShuffleTicks = 90;
constexpr int32_t kAnteTicks = 15;

// Searches from the chair after the given one and passes over empty places and status 0. An all-in
// player has status 2 and so still counts. If nobody is found, the starting chair comes back.
int32_t NextInHand(const WEXPokerGame& table, int32_t from)
{
    int32_t seat = WEXPokerGame::SeatAfter(from);
    for (int32_t tries = 0; tries < WEXPokerGame::kSeats;
         ++tries, seat = WEXPokerGame::SeatAfter(seat))
        if (const WEXPokerPlayer* player = table.GetSeat(seat); player && player->GetStatus() != 0)
            return seat;
    return from;
}
} // namespace

void WEXDealDrawScript::Go(int32_t state, int32_t ticks)
{
    SetNextState(state);
    SetTicks(ticks);
}

void WEXDealDrawScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    WEXPokerGame* table = WEXPokerGame::Current();
    if (!table)
        return;
    DrawHandState& hand = table->GetHand();
    switch (newState)
    {
        case kTakeSeats:
            TakeSeats(*table);
            break;
        case kShuffle:
            table->MoveDealerButton();
            table->ShuffleAndReset(true);
            Go(kStartPot, kShuffleTicks);
            break;
        case kStartPot:
            hand.dealPass = 0;
            hand.dealPosition = 0;
            table->GetPot().StartHand(hand.dealtIn);
            table->ShowPot(0);
            Go(kOpenAntes, 0);
            break;
        case kOpenAntes:
            hand.anteMultiplier = 1;
            // With fewer than two players there are no antes; the deal state makes the same test
            // and goes on to the end.
            if (hand.dealtIn < 2)
            {
                Go(kDeal, 0);
                break;
            }
            // The pot gets the ante in bet units and the payer's seat number in the hand, not the
            // chair.
            table->GetPot().StartAnteRound(table->GetAnte() * hand.anteMultiplier,
                                           table->GetSeat(table->GetCurrentSeat())->GetSeat());
            Go(kAnte, 0);
            break;
        case kAnte:
            PayAnte(*table);
            Go(kNextAnte, kAnteTicks);
            break;
        case kNextAnte:
            AfterAnte(*table);
            break;
        case kDeal:
            DealNext(*table);
            break;
        case kDone:
            HandBack(*table);
            break;
        default:
            break;
    }
}

void WEXDealDrawScript::TakeSeats(WEXPokerGame& table)
{
    table.ClearTable(false, false, true);
    DrawHandState& hand = table.GetHand();
    // Starts the counts afresh, as dealtIn also serves as the next seat number. If chairs 1, 4 and
    // 6 play, they become seats 0, 1 and 2.
    hand = DrawHandState{};
    for (int32_t n = 0; n < WEXPokerGame::kSeats; ++n)
    {
        WEXPokerPlayer* seat = table.GetSeat(n);
        seat->SetOpenedPot(0);
        if (seat->GetKind() == WEXPokerPlayer::kEmpty || !seat->CanPlay() || seat->GetStatus() == 0)
        {
            seat->SetStatus(0);
            seat->SetSeat(-1);
            continue;
        }
        seat->SetStatus(1);
        seat->SetSeat(hand.dealtIn);
        drawMemory.drawDecidedRound[static_cast<size_t>(n)] = 0;
        seat->CountHandDealt();
        ++hand.dealtIn;
        ++hand.live;
    }
    // Leaves before the dealer advances, so a hand that cannot start does not cost anyone the
    // deal.
    if (hand.dealtIn < 2)
    {
        Go(kDone, 0);
        return;
    }
    table.ShowVariantTitle(table.GetVariantSet());
    table.AdvanceDealer();
    // Must follow AdvanceDealer, since the search for the first payer starts at the new dealer.
    table.SetCurrentSeat(NextInHand(table, table.GetDealer()));
    Go(kShuffle, 0);
}

void WEXDealDrawScript::PayAnte(WEXPokerGame& table)
{
    DrawHandState& hand = table.GetHand();
    WEXPokerPlayer* seat = table.GetSeat(table.GetCurrentSeat());
    const int32_t unit = table.GetBetUnit();
    // Whole bet units the player can pay. With a unit of 5 and an ante of 2, 23 gives 4 units, so
    // 10 is paid normally. With 13 it gives 2, which is not more than the ante, so the player goes
    // all-in for 10 and keeps 3.
    const int32_t affordable = seat->GetMoney() / unit;
    const int32_t ante = table.GetAnte() * hand.anteMultiplier;
    int32_t paid = 0;
    if (ante < affordable)
    {
        paid = ante * unit;
        seat->SubtractMoney(paid);
        seat->UpdateMoneyCaption(0);
        hand.potResult = table.GetPot().PayAnte();
    }
    else
    {
        paid = affordable * unit;
        seat->SubtractMoney(paid);
        seat->ShowAction(9, 0);
        seat->SetStatus(2);
        hand.potResult = table.GetPot().PayAnteAllIn(affordable);
    }
    table.ShowPot(paid);
    table.PlayChipSound();
}

void WEXDealDrawScript::AfterAnte(WEXPokerGame& table)
{
    DrawHandState& hand = table.GetHand();
    if (hand.potResult == PokerPot::RoundComplete)
    {
        table.SetCurrentSeat(NextInHand(table, table.GetDealer()));
        Go(kDeal, 0);
        return;
    }
    if (hand.potResult == PokerPot::NoMoreBetting)
    {
        hand.lastReceiver = table.GetCurrentSeat();
        PokerPot& pot = table.GetPot();
        // The pot counts in units, so a return of 3 at a unit of 5 gives back 15. Its seat number
        // is turned into a chair first.
        if (pot.GetReturnedAmount() > 0)
            if (WEXPokerPlayer* back = table.GetSeat(table.FindSeatIndex(pot.GetReturnSeat())))
            {
                back->AddMoney(static_cast<int32_t>(pot.GetReturnedAmount()) * table.GetBetUnit());
                back->UpdateMoneyCaption(0);
                table.ShowPot(0);
            }
        hand.noMoreBetting = true;
        table.SetCurrentSeat(NextInHand(table, table.GetDealer()));
        Go(kDeal, 0);
        return;
    }
    // Any other result is the seat number of the next payer, and the ante state runs again for
    // that chair.
    table.SetCurrentSeat(table.FindSeatIndex(hand.potResult));
    Go(kAnte, 0);
}

void WEXDealDrawScript::DealNext(WEXPokerGame& table)
{
    DrawHandState& hand = table.GetHand();
    if (hand.dealtIn < 2)
    {
        Go(kDone, 0);
        return;
    }
    // Tidies the cards of the previous receiver before the next card goes out.
    if (hand.lastReceiver >= 0)
        table.ArrangeSeatCards(hand.lastReceiver, false, false);
    const int32_t seat = table.GetCurrentSeat();
    hand.lastReceiver = seat;
    table.SetCurrentSeat(NextInHand(table, seat));
    // A full round raises dealPass: with three players, positions 1 and 2 are followed by 0 and a
    // new pass, so the fifteenth card makes pass 5 and ends the deal.
    if (++hand.dealPosition >= hand.dealtIn)
    {
        hand.dealPosition = 0;
        ++hand.dealPass;
    }
    // Chosen before DealCard, which is handed this script, so the next step is in place whenever
    // the script is moved on. No ticks are set here.
    SetNextState(hand.dealPass >= kCards ? kDone : kDeal);
    table.DealCard(table.GetSeat(seat), table.IsLocalSeat(table.GetSeat(seat)), this);
}

void WEXDealDrawScript::HandBack(WEXPokerGame& table)
{
    table.ArrangeSeatCards(-1, false, false);
    if (auto* parent = static_cast<kelScript*>(GetClient()))
    {
        parent->SetTicks(0);
        parent->SetScript(nullptr); // deletes this script: nothing may follow
    }
}
