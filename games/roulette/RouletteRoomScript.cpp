/*
 * Runs the roulette round as a state machine in which ChangeState hands each state to one step of
 * the table or of the on-line adapter. Off-line, setup leads straight to betting, or to the entry
 * dialog in a tournament. On-line, the light, plaque and chip states present a result through
 * RouletteORVO. SetTicks and SetNextState trace their values and then leave the work to kelScript.
 */
#include "games/roulette/RouletteRoomScript.h"

#include "casino/online/ORVO.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "engine/kel/kelHost.h"
#include "engine/kel/kelRoom.h"
#include "engine/kel/kelSound.h"
#include "engine/platform/DebugPrint.h"
#include "games/roulette/Roulette.h"
#include "games/roulette/RouletteORVO.h"

#include <array>

namespace
{
// Indexed by state number, so the order must match the constants in the header. A name missing at
// the end would still compile and leave a null pointer there.
constexpr std::array<const char*, RouletteRoomScript::kStates> kStateNames = {
    "ROULETTE_SETUP",
    "ROULETTE_ADVANCE_TURN",
    "ROULETTE_BEGIN_BETTING",
    "ROULETTE_PLACE_BETS",
    "ROULETTE_NO_MORE_BETS",
    "ROULETTE_SPIN_WHEEL",
    "ROULETTE_SWEEP_WINNING_BETS",
    "ROULETTE_CHECK_BETS",
    "ROULETTE_SWEEP_BETS",
    "ROULETTE_END_SWEEP_BETS",
    "ROULETTE_END_SWEEP_WINNING_BETS",
    "ROULETTE_NEW_GAME",
    "ROULETTE_ORVO_LIGHTDONE",
    "ROULETTE_ORVO_LIGHTFREEZEDONE",
    "ROULETTE_ORVO_PLAQUEFLIPSDONE",
    "ROULETTE_ORVO_CHIPSDONE",
    "ROULETTE_AFTER_TOURNAMENT",
};
constexpr int32_t kLightSound = 6000;
constexpr int32_t kLightTicks = 120;
} // namespace

const char* RouletteRoomScript::StateName(int32_t state)
{
    return state >= 0 && state < kStates ? kStateNames[state] : "???";
}

void RouletteRoomScript::SetTicks(int32_t ticks)
{
    DebugPrint("Set Ticks: %d\n", static_cast<int>(ticks));
    kelScript::SetTicks(ticks);
}

void RouletteRoomScript::SetNextState(int32_t nextState)
{
    DebugPrint("Setting next state to: %s [%d]\n", StateName(nextState),
               static_cast<int>(nextState));
    kelScript::SetNextState(nextState);
}

void RouletteRoomScript::ChangeState(int32_t newState)
{
    // The base goes first, so that the next state and timer set by the step below come after its
    // work. Without a table the state still changes but no step runs.
    kelScript::ChangeState(newState);
    Roulette* table = TheRoulette;
    if (!table)
        return;
    switch (newState)
    {
        case kSetup:
            table->SetupTable();
            // On-line the round moves on the server's messages alone.
            if (RouletteORVO::Current())
            {
                if (TheORVOCore)
                    TheORVOCore->OpenTableChat();
                // The records are set up before this seat's is sent, and messages are let in last,
                // so none is handled before the records are ready.
                RouletteORVO::Current()->InitSeatRecords();
                RouletteORVO::Current()->SendSeatRecord();
                return table->SetReadyForMessages(1);
            }
            // The entry dialog starts the tournament, and the players page closed after it
            // wakes the round (`UpdateTournamentLeader`).
            if (const Game* game = TheCasinoGame(); game && game->IsTournamentPlay())
                if (CasinoRoom* room = CasinoRoom::Current())
                    return room->OpenTournamentDialog();
            // Reached off-line outside a tournament, and also in a tournament when no room is
            // current to open the dialog. Zero ticks begin the betting without a wait.
            SetNextState(kBeginBetting);
            SetTicks(0);
            return;
        case kAdvanceTurn:
            return table->AdvanceTurn();
        case kBeginBetting:
            return table->BeginBetting();
        case kPlaceBets:
            return table->PlaceBets();
        case kNoMoreBets:
            return table->NoMoreBets();
        case kSpinWheel:
            return table->StartSpin();
        case kSweepWinningBets:
            return table->SweepWinningBets();
        case kCheckBets:
            return table->CheckBets();
        case kSweepBets:
            return table->SweepBets();
        case kEndSweepBets:
            return table->EndSweepBets();
        case kEndSweepWinningBets:
            return table->EndSweepWinningBets();
        case kNewGame:
            return table->NewGame();
        case kLightDone:
            // Only the sound depends on the room: if the current room is no BoardRoom or has no
            // room sound, the pause below still runs.
            if (auto* room = dynamic_cast<BoardRoom*>(kelCurrentRoom());
                room && room->GetRoomSound())
                room->GetRoomSound()->Play(kLightSound);
            // Holds the light for 120 ticks; the timer, not the adapter, then brings on
            // kLightFreezeDone.
            SetNextState(kLightFreezeDone);
            return SetTicks(kLightTicks);
        // This state and the two after it set no next state or timer here. The adapter's table
        // names kPlaqueFlipsDone and kChipsDone as the stages that follow, so winnings are shown,
        // then chips moved, then the spin's chips finished.
        case kLightFreezeDone:
            if (RouletteORVO::Current())
                RouletteORVO::Current()->ShowWinnings();
            return;
        case kPlaqueFlipsDone:
            if (RouletteORVO::Current())
                RouletteORVO::Current()->MoveChips();
            return;
        case kChipsDone:
            if (RouletteORVO::Current())
                RouletteORVO::Current()->EndChips();
            return;
        case kAfterTournament:
            return table->AfterTournament();
        default:
            return;
    }
}
