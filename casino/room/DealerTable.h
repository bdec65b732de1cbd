#pragma once

#include <cstdint>

// What a dealer's table room asks of its table: whether a seat has chips down, a seat's bets
// cleared, and a tournament's rounds reset and its first round started.
class DealerTable
{
public:
    virtual bool SeatHasBet(int32_t seat) const = 0;
    virtual void ClearSeatBets(int32_t seat) = 0;
    virtual void ResetTournamentRounds() = 0;
    // Once the leader is cleared at a tournament's start; a table that counts its rounds from
    // its own round script starts nothing here.
    virtual void StartTournament() {}

protected:
    ~DealerTable() = default;
};
