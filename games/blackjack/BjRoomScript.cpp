/*
 * Drives a blackjack round by mapping each script state to one operation of the table. Apart from
 * the opening states, the next state is not chosen here but left to the operation called.
 * Off-line, set-up leads through the dealer's opening call to the first turn, unless a tournament
 * dialog holds it back. On-line, set-up and the next-round state only make the table ready for
 * messages.
 */
#include "games/blackjack/BjRoomScript.h"

#include "casino/online/ORVO.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "games/blackjack/Bj.h"
#include "games/blackjack/BjDealScript.h"
#include "games/blackjack/BjDealer.h"
#include "games/blackjack/BlackjackORVO.h"

namespace
{
constexpr int32_t kOpeningCall = 0;

// A tournament table waits for its entry dialog, which starts the first round.
bool OpensTournament()
{
    const Game* game = TheCasinoGame();
    CasinoRoom* room = CasinoRoom::Current();
    if (!game || !game->IsTournamentPlay() || !room)
        return false;
    // Besides answering, this opens the dialog, so it must be called just once per set-up.
    room->OpenTournamentDialog();
    return true;
}
} // namespace

// On-line the server drives the round: the table opens the chat, takes messages and tells the
// server who sits here.
void BjRoomScript::SetUpOnline(Bj& table)
{
    TheORVOCore->OpenTableChat();
    table.SetReadyForMessages(1);
    if (BlackjackORVO* adapter = BlackjackORVO::Current())
    {
        // The reset comes before the sending, so that it cannot wipe out anything the server's
        // answer brings.
        adapter->ResetTableState();
        adapter->SendSeatRecord();
    }
}

void BjRoomScript::ChangeState(int32_t newState)
{
    // The base class hears of the change even when there is no table to act on.
    kelScript::ChangeState(newState);
    Bj* table = TheBj;
    if (!table)
        return;
    switch (newState)
    {
        case Bj::kSetUpState:
            table->SetUpTable();
            table->UpdateActionMenu(0);
            // Leaves before a next state is named, since the server's messages take over.
            if (TheORVOCore)
                return SetUpOnline(*table);
            // Named before the tournament test, so it is already in place while the timer is
            // stopped.
            SetNextState(Bj::kOpeningCallState);
            if (OpensTournament())
                return ClearTimer();
            return Bj::Wait(*this, 0);
        case Bj::kOpeningCallState:
            SetNextState(Bj::kNextTurnState);
            return table->GetDealer()->Speak(kOpeningCall, this);
        case Bj::kNextTurnState:
            return table->NextTurn();
        case Bj::kTakeBetState:
            return table->TakeBet();
        case Bj::kDealState:
            // The deal runs as a script of its own, set on this one.
            return SetScript(new BjDealScript);
        case Bj::kInsuranceCallState:
            return table->DealerCallsInsurance();
        case Bj::kOfferInsuranceState:
            return table->OfferInsurance();
        case Bj::kSettleInsuranceState:
            return table->SettleInsurance();
        case Bj::kStartActionState:
            return table->StartAction();
        case Bj::kActionAnimState:
            return table->DoActionAnim();
        case Bj::kCarryOutState:
            return table->CarryOutAction();
        case Bj::kResponseAnimState:
            return table->DoActionResponseAnim();
        case Bj::kAfterActionState:
            return table->AfterAction();
        case Bj::kRevealState:
            return table->RevealDealerHand();
        case Bj::kDealerPlaysState:
            return table->DealerPlays();
        case Bj::kSettleSeatState:
            return table->SettleSeat();
        case Bj::kAfterSettleState:
            return table->AfterSettlement();
        case Bj::kRoundOverState:
            return table->EndRound();
        case Bj::kNextRoundState:
            // The table does not start a round itself on-line but listens again.
            if (TheORVOCore)
                return table->SetReadyForMessages(1);
            return table->StartNextRound();
        default:
            return;
    }
}
