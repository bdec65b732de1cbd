#pragma once

#include "games/craps/CrapsRules.h"
#include "games/craps/CrapsTableBets.h"

// The tests the stickman's calls of the winners are paired with: each answers from the roll and
// the bets on the table alone, and changes nothing.
class CrapsRollTests
{
public:
    CrapsRollTests(const CrapsRules::Roll& roll, const CrapsTableBets& bets)
        : roll(roll), bets(bets)
    {
    }

    bool IsFieldWin() const;
    bool IsHardwayRoll() const;
    bool IsAnyCrapsWin() const;
    bool IsComeWin() const;
    bool IsDontComeWin() const;
    bool IsPassLineWin() const;
    bool IsDontPassWin() const;
    bool IsPlaceBetWin() const;
    bool IsBuyBetWin() const;
    bool IsPlaceToLoseWin() const;
    bool IsLayWin() const;
    bool IsSingleComePointWin() const;
    bool IsMultipleComePointWin() const;
    bool IsSingleDontComePointWin() const;
    bool IsMultipleDontComePointWin() const;
    bool IsSevenOutDontSideWin() const;
    bool IsComeOutThreeWin() const;
    bool IsComeOutTwoWin() const;
    bool IsBigSixWin() const;
    bool IsBigEightWin() const;
    bool IsElevenWin() const;
    bool IsTwoWin() const;
    bool IsThreeWin() const;
    bool IsTwelveWin() const;
    bool IsAnySevenWin() const;
    bool IsHornWin() const;

    // A come point, place or buy bet of any number is on the table, whatever the dice.
    bool AnyComePlaceOrBuyBet() const;

private:
    bool AnyOfFamily(int32_t family) const;
    int32_t BettorsOfFamily(int32_t family) const;
    bool IsBoxNumberRolled() const;
    bool IsKindRolled(int32_t kind, int32_t total) const;
    bool IsComeOutWinWithoutPassLine(int32_t total, int32_t kind) const;
    // Place, buy and the don't side off the come-out work only on a point or with all bets on.
    bool AreBoxBetsWorking() const;

    CrapsRules::Roll roll;
    const CrapsTableBets& bets;
};
