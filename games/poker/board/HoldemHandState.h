#pragma once

#include <array>
#include <cstdint>

// The table-wide variables of the board-card hand in progress, shared by the deal script, the
// hand flow and the computer deciders. One record lives for the run; each hand rewrites what it
// uses, and Reset gives tests a clean table.
class HoldemHandState
{
public:
    static constexpr int32_t kSeats = 8;

    static HoldemHandState& Get();
    void Reset() { *this = HoldemHandState(); }

    int32_t boardUp = 0;
    int32_t dealtCount = 0;
    int32_t liveCount = 0;
    int32_t stackUnits = 0;
    int32_t lastAction = 0;
    int32_t nextSeat = 0;
    int32_t bettingClosed = 0;
    int32_t suggestion = 0;
    int32_t decision = 0;
    int32_t reshowPlay = 0;
    int32_t chosenBet = 0;
    int32_t showdownPending = 0;
    int32_t declareSeat = 0;
    std::array<int32_t, kSeats> declaration{};
    std::array<int32_t, kSeats> declareLine{};
    int16_t awardSeat = 0;
    int32_t remarkSeat = 0;
    int32_t tournamentWinner = 0;
    // Complete passes of hole cards dealt, then the board cards dealt.
    int32_t holeRound = 0;
};
