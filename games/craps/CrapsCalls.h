#pragma once

#include "games/craps/CrapsRollTests.h"

#include <cstdint>

// The speech groups of the stickman's calls, chosen from the roll and the table. The stickman
// says them; these only choose.
namespace CrapsCalls
{

// A generator drawing 0 to n - 1, the application's `RandomBelow` in play.
using DrawBelow = uint32_t (*)(uint32_t n);

// The call of the winners of a roll: the first test that holds of the first table, searched
// round from a random start, else of the second; -1 when no test holds.
int32_t ChooseWinnersCall(const CrapsRollTests& tests, DrawBelow draw);

// The call of a come-out roll by its total.
int32_t ComeOutRollGroup(int32_t total);
// The call of a roll with the point on: craps and twelve are called apart when a come bet is
// on the table, the box numbers apart when they come hard.
int32_t PointRollGroup(int32_t total, bool hard, bool comeBet);
// The dice going out to the shooter with the point on; no point gives the come-out call.
int32_t DiceOutGroup(int32_t point);

// What the stickman banters about while the human bets.
struct BanterSituation
{
    bool pointOn = false;
    int32_t shooterStreak = 0;
    bool sameShooter = false;
    int32_t activePlayers = 0;
    // The last outcome was a point made or a natural.
    bool lastWasWin = false;
    bool newShooterNotRolled = false;
};
int32_t BanterGroup(const BanterSituation& situation);

} // namespace CrapsCalls
