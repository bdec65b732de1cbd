/*
 * Flies a list of cards to their seats one after another. Derived constructors fill flights;
 * ChangeState then pauses in kStart and alternates kFly and kLanded, one card per round, until the
 * list is used up and Finish releases the table and the script.
 */
#include "games/poker/online/PokerCardScriptORVO.h"

#include "games/poker/online/PokerORVO.h"
#include "games/poker/online/PokerTableCode.h"
#include "games/poker/online/WEXPokerGame.h"

std::vector<int32_t> PokerCardScriptORVO::SeatsFromDealersLeft()
{
    std::vector<int32_t> seats;
    const PokerORVO* adapter = PokerORVO::Current();
    if (!adapter)
        return seats;
    const PokerTableMirror& mirror = adapter->Mirror();
    const uint8_t dealer = mirror.State().header.dealer;
    // A dealer number out of range falls back to the last seat, so the walk still begins at a
    // valid one. The dealer's own seat is stepped past first.
    int32_t seat = dealer < PokerTableState::kSeats ? dealer : PokerTableState::kSeats - 1;
    for (int32_t tries = 0; tries < PokerTableState::kSeats; ++tries)
    {
        seat = WEXPokerGame::SeatAfter(seat);
        if (mirror.Seat(seat).status == PokerSeatRecord::kInHand)
            seats.push_back(seat);
    }
    return seats;
}

void PokerCardScriptORVO::Landed(int32_t seat)
{
    const PokerORVO* adapter = PokerORVO::Current();
    WEXPokerGame* table = WEXPokerGame::Current();
    if (!adapter || !table)
        return;
    const int32_t family = adapter->Mirror().Family();
    // Lowball passes true for both flags, draw only for the first, other families for neither.
    const bool lowball = family == PokerTableCode::kLowball;
    table->ArrangeSeatCards(seat, lowball || family == PokerTableCode::kDraw, lowball);
}

void PokerCardScriptORVO::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    PokerORVO* adapter = PokerORVO::Current();
    switch (newState)
    {
        case kStart:
            SetNextState(kFly);
            return SetTicks(startPause);
        case kFly:
            // An empty list, or an adapter gone in mid-deal, ends here too. Finish may delete this
            // script, so no member may be touched after it.
            if (!adapter || next >= flights.size())
                return Finish();
            SetNextState(kLanded);
            adapter->DealCardTo(flights[next].seat, flights[next].slot, false, this);
            return;
        case kLanded:
            // Landed gets this flight's seat, and next moves on before kFly tests it again.
            Landed(flights[next++].seat);
            SetNextState(kFly);
            return SetTicks(0);
        default:
            return;
    }
}

void PokerCardScriptORVO::Finish()
{
    if (PokerORVO* adapter = PokerORVO::Current())
        adapter->CardsLanded();
    if (WEXPokerGame* table = WEXPokerGame::Current())
        table->SetReadyForMessages(true);
    if (auto* parent = static_cast<kelScript*>(GetClient()); parent && parent->GetScript() == this)
        parent->SetScript(nullptr); // deletes this script: nothing may follow
}
