/*
 * Answers which winning calls fit the roll, by matching the dice against the bets on the table.
 * The object keeps its own copy of the roll but only a reference to the bets, so the bets must
 * outlive it and are read as they stand at each call. Bets on the box numbers 4, 5, 6, 8, 9 and 10
 * come in families of six kinds, which the private helpers search for the public tests.
 */
#include "games/craps/CrapsRollTests.h"

using namespace CrapsRules;

// The six kinds of a family must follow one another in the enumeration, since the loop counts up
// from the first.
bool CrapsRollTests::AnyOfFamily(int32_t family) const
{
    for (int32_t kind = family; kind < family + 6; ++kind)
    {
        if (bets.Any(kind))
            return true;
    }
    return false;
}

// Counts are added number by number, so a player with bets on two numbers of the family counts
// twice.
int32_t CrapsRollTests::BettorsOfFamily(int32_t family) const
{
    int32_t count = 0;
    for (int32_t kind = family; kind < family + 6; ++kind)
        count += bets.CountBettors(kind);
    return count;
}

bool CrapsRollTests::IsBoxNumberRolled() const
{
    return FamilyMember(kPlaces, roll.Total()) >= 0;
}

bool CrapsRollTests::IsKindRolled(int32_t kind, int32_t total) const
{
    return roll.Total() == total && bets.Any(kind);
}

bool CrapsRollTests::AreBoxBetsWorking() const
{
    return roll.IsPointOn() || roll.allBetsWorking;
}

// Covers the come-out roll that has no pass line bet to announce; a bet on the field, any craps,
// the horn or the given number is enough.
bool CrapsRollTests::IsComeOutWinWithoutPassLine(int32_t total, int32_t kind) const
{
    return !roll.IsPointOn() && roll.Total() == total && !bets.Any(PassLine) &&
           (bets.Any(Field) || bets.Any(AnyCraps) || bets.Any(Horn) || bets.Any(kind));
}

bool CrapsRollTests::IsFieldWin() const
{
    return Decide(Field, roll) == Win && bets.Any(Field);
}

bool CrapsRollTests::IsHardwayRoll() const
{
    const int32_t total = roll.Total();
    const bool hardTotal = total == 4 || total == 6 || total == 8 || total == 10;
    return roll.IsDoubles() && hardTotal &&
           (bets.Any(Hard4) || bets.Any(Hard6) || bets.Any(Hard8) || bets.Any(Hard10));
}

bool CrapsRollTests::IsAnyCrapsWin() const
{
    return Decide(AnyCraps, roll) == Win && bets.Any(AnyCraps);
}

bool CrapsRollTests::IsComeWin() const
{
    return bets.Any(Come) && (roll.Total() == 7 || roll.Total() == 11);
}

bool CrapsRollTests::IsDontComeWin() const
{
    return bets.Any(DontCome) && (roll.Total() == 2 || roll.Total() == 3);
}

// With a point of 6 on, only a 6 wins and a 7 does not; on the come-out 7 and 11 win.
bool CrapsRollTests::IsPassLineWin() const
{
    const int32_t total = roll.Total();
    const bool wins = roll.IsPointOn() ? total == roll.point : total == 7 || total == 11;
    return bets.Any(PassLine) && wins;
}

bool CrapsRollTests::IsDontPassWin() const
{
    const int32_t total = roll.Total();
    const bool wins = roll.IsPointOn() ? total == 7 : total == 2 || total == 3;
    return bets.Any(DontPass) && wins;
}

bool CrapsRollTests::IsPlaceBetWin() const
{
    // IsBoxNumberRolled must come before the last test: for a total such as 7 FamilyMember gives a
    // negative value, which is no bet kind.
    return AreBoxBetsWorking() && IsBoxNumberRolled() &&
           bets.Any(FamilyMember(kPlaces, roll.Total()));
}

bool CrapsRollTests::IsBuyBetWin() const
{
    return AreBoxBetsWorking() && IsBoxNumberRolled() &&
           bets.Any(FamilyMember(kBuys, roll.Total()));
}

bool CrapsRollTests::IsPlaceToLoseWin() const
{
    return AreBoxBetsWorking() && roll.Total() == 7 && AnyOfFamily(kPlacesToLose);
}

bool CrapsRollTests::IsLayWin() const
{
    return AreBoxBetsWorking() && roll.Total() == 7 && AnyOfFamily(kLays);
}

// Come points do not wait for AreBoxBetsWorking. With no bettor on the number, both this test and
// the multiple one are false.
bool CrapsRollTests::IsSingleComePointWin() const
{
    return IsBoxNumberRolled() && bets.CountBettors(FamilyMember(kComePoints, roll.Total())) == 1;
}

bool CrapsRollTests::IsMultipleComePointWin() const
{
    return IsBoxNumberRolled() && bets.CountBettors(FamilyMember(kComePoints, roll.Total())) > 1;
}

bool CrapsRollTests::IsSingleDontComePointWin() const
{
    return roll.Total() == 7 && BettorsOfFamily(kDontComePoints) == 1;
}

bool CrapsRollTests::IsMultipleDontComePointWin() const
{
    return roll.Total() == 7 && BettorsOfFamily(kDontComePoints) > 1;
}

// Any come point, place or buy bet blocks this call, since the seven that wins for the don't side
// takes those bets.
bool CrapsRollTests::IsSevenOutDontSideWin() const
{
    return roll.IsPointOn() && roll.Total() == 7 && !AnyComePlaceOrBuyBet() &&
           (AnyOfFamily(kLays) || AnyOfFamily(kPlacesToLose) || AnyOfFamily(kDontComePoints));
}

bool CrapsRollTests::IsComeOutThreeWin() const
{
    return IsComeOutWinWithoutPassLine(3, Three);
}

bool CrapsRollTests::IsComeOutTwoWin() const
{
    return IsComeOutWinWithoutPassLine(2, Two);
}

bool CrapsRollTests::IsBigSixWin() const
{
    return IsKindRolled(BigSix, 6);
}

bool CrapsRollTests::IsBigEightWin() const
{
    return IsKindRolled(BigEight, 8);
}

bool CrapsRollTests::IsElevenWin() const
{
    return IsKindRolled(Eleven, 11);
}

bool CrapsRollTests::IsTwoWin() const
{
    return IsKindRolled(Two, 2);
}

bool CrapsRollTests::IsThreeWin() const
{
    return IsKindRolled(Three, 3);
}

bool CrapsRollTests::IsTwelveWin() const
{
    return IsKindRolled(Twelve, 12);
}

bool CrapsRollTests::IsAnySevenWin() const
{
    return IsKindRolled(AnySeven, 7);
}

bool CrapsRollTests::IsHornWin() const
{
    return Decide(Horn, roll) == Win && bets.Any(Horn);
}

bool CrapsRollTests::AnyComePlaceOrBuyBet() const
{
    return AnyOfFamily(kComePoints) || AnyOfFamily(kPlaces) || AnyOfFamily(kBuys);
}
