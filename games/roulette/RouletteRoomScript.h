#pragma once

#include "engine/kel/kelScript.h"

#include <cstdint>

// The roulette round: each state calls one step of the table, which sets the next state and
// the timer itself. Every change is traced by name.
class RouletteRoomScript : public kelScript
{
public:
    static constexpr int32_t kSetup = 0;
    static constexpr int32_t kAdvanceTurn = 1;
    static constexpr int32_t kBeginBetting = 2;
    static constexpr int32_t kPlaceBets = 3;
    static constexpr int32_t kNoMoreBets = 4;
    static constexpr int32_t kSpinWheel = 5;
    static constexpr int32_t kSweepWinningBets = 6;
    static constexpr int32_t kCheckBets = 7;
    static constexpr int32_t kSweepBets = 8;
    static constexpr int32_t kEndSweepBets = 9;
    static constexpr int32_t kEndSweepWinningBets = 10;
    static constexpr int32_t kNewGame = 11;
    static constexpr int32_t kLightDone = 12;
    static constexpr int32_t kLightFreezeDone = 13;
    static constexpr int32_t kPlaqueFlipsDone = 14;
    static constexpr int32_t kChipsDone = 15;
    static constexpr int32_t kAfterTournament = 16;
    static constexpr int32_t kStates = 17;

    static const char* StateName(int32_t state);

    void ChangeState(int32_t newState) override;
    void SetTicks(int32_t ticks) override;
    void SetNextState(int32_t nextState) override;
};
