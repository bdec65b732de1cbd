#pragma once

#include "games/roulette/RouletteRules.h"

#include <cstdint>
#include <vector>

// What a computer player stakes and where, drawn from the generator it is given so that the
// table and the tests draw alike.
namespace RouletteBetSize
{
struct Bettor
{
    int32_t minimum = 0;
    int32_t maximum = 0;
    int32_t bank = 0;
    int32_t level = 1;
    int32_t streak = 0;
    // In the last tournament round, far behind: the stake grows by the character's multiplier.
    bool pressing = false;
    double multiplier = 1.0;
};

int32_t Compute(int32_t spot, const Bettor& bettor, RouletteRules::DrawBelow draw);

struct PlannedBet
{
    int32_t spot;
    // A straight-up bet takes the turn's straight amount; the others are sized for their spot.
    bool straight;
};
struct Plan
{
    std::vector<PlannedBet> bets;
    // Speech slots (red, black, even, odd, numbers) the bets earn.
    std::array<bool, 5> slots{};
    bool special = false;
};
// A character kind's bets for one turn.
Plan PlanTurn(int32_t kind, RouletteRules::DrawBelow draw);
} // namespace RouletteBetSize
