/*
 * Shows the opening deal card by card, as a loop of states over the cards already kept in the
 * adapter's table state. kStart finds the first present seat, kDealOne has the adapter show one
 * card, kNextSeat moves on, and after the dealer begins the next pass. DealSeat and DealPass are
 * static, so kStart must set them before each deal. kEnd lets the table take server messages
 * again, which were stopped before the script was attached.
 */
#include "games/blackjack/DealBJScriptORVO.h"

#include "casino/room/CasinoRoom.h"
#include "games/blackjack/Bj.h"
#include "games/blackjack/BlackjackORVO.h"

int16_t DealBJScriptORVO::DealSeat = -1;
int16_t DealBJScriptORVO::DealPass = 0;

// With no present seat after the given one, or no adapter, the answer is the dealer, so he closes
// each pass.
int16_t DealBJScriptORVO::NextPresentSeat(int32_t after)
{
    BlackjackORVO* adapter = BlackjackORVO::Current();
    for (int32_t seat = after + 1; adapter && seat < BjSeatRecord::kSeats; ++seat)
        if (adapter->GetState().seats[seat].present == 1)
            return static_cast<int16_t>(seat);
    return BjTableState::kDealerSeat;
}

void DealBJScriptORVO::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    BlackjackORVO* adapter = BlackjackORVO::Current();
    switch (newState)
    {
        case kStart:
            DealPass = 0;
            DealSeat = NextPresentSeat(-1);
            SetNextState(kDealOne);
            return SetTicks(0);
        case kDealOne:
            // The default successor is set before the card is dealt, because DealInitialCard may
            // replace it with kEnd.
            SetNextState(kNextSeat);
            if (!adapter)
                SetNextState(kEnd);
            if (!adapter || (DealSeat != BjTableState::kDealerSeat &&
                             !adapter->GetState().seats[DealSeat].present))
                return SetTicks(0);
            return adapter->DealInitialCard(DealSeat, DealPass, this);
        case kNextSeat:
            // The dealer ends a pass. Seat -1 makes the search below start at seat 0 again.
            if (DealSeat == BjTableState::kDealerSeat)
            {
                ++DealPass;
                DealSeat = -1;
            }
            DealSeat = NextPresentSeat(DealSeat);
            // A dealer without his second card after two passes would deal forever.
            SetNextState(DealPass > 1 ? kEnd : kDealOne);
            return SetTicks(0);
        case kEnd:
            if (CasinoRoom* room = CasinoRoom::Current())
                if (kelScript* script = room->GetScript(); script && script->GetScript() == this)
                {
                    // Messages are let in before the script is detached, and nothing of this
                    // object is used after that.
                    if (TheBj)
                        TheBj->SetReadyForMessages(1);
                    return script->SetScript(nullptr);
                }
            if (TheBj)
                TheBj->SetReadyForMessages(1);
            return;
        default:
            return;
    }
}
