/*
 * Drives the craps round as a state machine. ChangeState records the new state, traces its name
 * and runs the matching step of TheCraps, and that step chooses what follows. Off-line the round
 * starts from the stickman's greeting or the tournament dialog; on-line SetUp only readies the
 * table and the session, and the last three states call CrapsORVO to show the winnings and move
 * the chips.
 */
#include "games/craps/CrapsRoomScript.h"

#include "casino/online/ORVO.h"
#include "casino/room/BetAmountControls.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "engine/platform/DebugPrint.h"
#include "games/craps/Craps.h"
#include "games/craps/CrapsORVO.h"
#include "games/craps/CrapsStickMan.h"

#include <array>

namespace
{
// Indexed by state number, so the order must match the table's constants: entry 3 names state 3. A
// missing name would leave a null pointer at the end.
constexpr std::array<const char*, CrapsRoomScript::kStateCount> kStateNames = {
    "CRAPS_SETUP",
    "CRAPS_CHOOSE_ROLLER",
    "CRAPS_BANTER",
    "CRAPS_PLACE_BETS",
    "CRAPS_CHOOSE_DICE",
    "CRAPS_DICE_OUT",
    "CRAPS_ROLL_DICE",
    "CRAPS_STICKMAN_CALL_ROLL",
    "CRAPS_STICKMAN_ODDS_RETURNED",
    "CRAPS_STICKMAN_WINNERS",
    "CRAPS_CHECK_BETS",
    "CRAPS_AFTER_PAYOUT",
    "CRAPS_SWEEP_LOSING_BETS",
    "CRAPS_END_SWEEP_LOSING_BETS",
    "CRAPS_SWEEP_WINNING_BETS",
    "CRAPS_END_SWEEP_WINNING_BETS",
    "CRAPS_SWEEP_COME_BETS",
    "CRAPS_END_SWEEP_COME_BETS",
    "CRAPS_FLIP_PLAQUES",
    "CRAPS_BEFORE_NEXT_ROUND",
    "CRAPS_AFTER_TOURNAMENT",
    "CRAPS_ORVO_ROLLDONE",
    "CRAPS_ORVO_PLAQUEFLIPSDONE",
    "CRAPS_ORVO_CHIPSDONE",
};

using Step = void (Craps::*)();
// State 0 and the on-line states are not plain steps; the tournament's end is its own.
constexpr std::array<Step, Craps::kAfterTournament> kSteps = {
    nullptr,
    &Craps::ChooseRoller,
    &Craps::Banter,
    &Craps::PlaceBets,
    &Craps::ChooseDice,
    &Craps::DiceOut,
    &Craps::RollDice,
    &Craps::CallRoll,
    &Craps::ReturnOdds,
    &Craps::CallWinners,
    &Craps::CheckBets,
    &Craps::AfterPayout,
    &Craps::SweepLosingBets,
    &Craps::EndSweepLosingBets,
    &Craps::SweepWinningBets,
    &Craps::EndSweepWinningBets,
    &Craps::SweepComeBets,
    &Craps::EndSweepComeBets,
    &Craps::FlipPlaques,
    &Craps::BeforeNextRound,
};
} // namespace

const char* CrapsRoomScript::StateName(int32_t state)
{
    return state >= 0 && state < kStateCount ? kStateNames[static_cast<size_t>(state)] : "???";
}

void CrapsRoomScript::ChangeState(int32_t newState)
{
    // The base class takes the new state before the step runs, as the step may itself set the next
    // state and the ticks.
    kelScript::ChangeState(newState);
    DebugPrint("Processing state: %s [%d]\n", StateName(newState), newState);
    // Without a table the change is still recorded and traced, but no step runs.
    if (!TheCraps)
        return;
    TheCraps->SetRoundScript(this);
    // State 0 has to be caught before the table lookup, whose first entry is null. State 7, for
    // example, reaches CallRoll through the lookup; numbers above the tournament's end act only
    // while an on-line session exists.
    if (newState == Craps::kSetUp)
        SetUp();
    else if (newState == Craps::kAfterTournament)
        TheCraps->AfterTournament();
    else if (newState > 0 && newState < Craps::kAfterTournament)
        (TheCraps->*kSteps[static_cast<size_t>(newState)])();
    else if (CrapsORVO::Current() && newState == Craps::kOrvoRollDone)
        CrapsORVO::Current()->ShowWinnings();
    else if (CrapsORVO::Current() && newState == Craps::kOrvoPlaqueFlipsDone)
        CrapsORVO::Current()->MoveChips();
    else if (CrapsORVO::Current() && newState == Craps::kOrvoChipsDone)
        CrapsORVO::Current()->FinishChips();
}

void CrapsRoomScript::SetTicks(int32_t ticks)
{
    DebugPrint("Set Ticks: %d\n", ticks);
    kelScript::SetTicks(ticks);
}

void CrapsRoomScript::SetNextState(int32_t nextState)
{
    DebugPrint("Setting next state to: %s [%d]\n", StateName(nextState), nextState);
    kelScript::SetNextState(nextState);
}

// On-line the round moves on the server's messages alone.
void CrapsRoomScript::SetUp()
{
    TheCraps->SetUpTable();
    if (TheORVOCore)
    {
        if (CasinoRoom* room = CasinoRoom::Current())
            if (room->GetChipControls())
                room->GetChipControls()->Enable();
        TheORVOCore->OpenTableChat();
        if (CrapsORVO::Current())
        {
            CrapsORVO::Current()->InitSeatRecords();
            CrapsORVO::Current()->SendSeatRecord();
        }
        // Messages are let in last, once the chat and the seat records are in place.
        TheCraps->SetReadyForMessages(1);
        return;
    }
    // The entry dialog starts the tournament, and the settings closed after it wake the round.
    CasinoRoom* room = CasinoRoom::Current();
    if (room && room->IsTournamentPlay())
        return room->OpenTournamentDialog();
    // The call is given this script and the state to follow, so the round goes on to choosing the
    // roller.
    TheCraps->GetStickMan()->Call(CrapsStickMan::kGreeting, this, Craps::kChooseRoller);
}
