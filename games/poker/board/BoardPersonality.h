#pragma once

#include "games/poker/table/ObservationRecord.h"
#include "games/poker/table/PokerPlayer.h"

// The personality numbers of one board-card game group under the names its deciders use, so
// that every decider reads the same step from the same number whatever its group calls it.
class BoardPersonality
{
public:
    BoardPersonality(const PokerPlayer& seat, PersonalityTable table);

    int NoiseRange() const { return seat->NoiseRange(table); }
    int BluffRange() const { return seat->BluffRange(table); }
    int RaiseChance(int level) const { return seat->RaiseChance(table, level); }
    int LevelDropChance() const { return seat->LevelDropChance(table); }
    int CallersWeight() const { return seat->CallersWeight(table); }
    int LateNumber() const { return seat->LateNumber(table); }
    int KeepCallingChance() const { return seat->LateChance(table); }
    int FoldSpread() const { return seat->LateSpread(table); }
    int FairShareSpread() const { return seat->ThresholdNoise(table); }
    int RaiseMargin(int level) const { return seat->LevelThreshold(table, level); }
    // Texas's looseness, Omaha's first-round trial chance.
    int Looseness() const { return seat->Looseness(table); }
    double WinChanceScale() const { return seat->WinChanceScale(table); }
    double ActionWeight(int number) const { return seat->ActionWeight(table, number); }
    double OpponentActionRate(int chair, int seats, bool tournament) const
    {
        return seat->OpponentActionRate(block, table, chair, seats, tournament);
    }

    // Omaha's first-round score and draw tree, numbered 1 to 7 in its table and 1 to 8 in
    // Omaha Hi-Lo's. By their uses and personality 1's numbers (Omaha 50, 1, 1, 1, 10, 50, 20;
    // Hi-Lo 50, 1, 1, 1, 2, 5, 50, 20): the straight divisor (never 0), the pair, suit and
    // high-card bonuses, Hi-Lo's low bonus, then the draw weight, the lesser share and the
    // tier damping, the last three percentages.
    int StraightDivisor() const { return seat->Parameter(table, 1); }
    int PairBonus() const { return seat->Parameter(table, 2); }
    int SuitBonus() const { return seat->Parameter(table, 3); }
    int HighCardBonus() const { return seat->Parameter(table, 4); }
    int LowBonus() const { return seat->Parameter(table, 5); }
    // Cincinnati's and Criss Cross's draw weight is a stepped number of their own.
    int DrawWeight() const
    {
        return TurnedBoard() ? seat->SteppedNumber(table) : seat->Parameter(table, 5 + LowPlaces());
    }
    // Criss Cross: how sure a seat must be before it declares both ways.
    int DeclareConfidence() const { return seat->SteppedNumber2(table); }
    int LesserShare() const { return seat->Parameter(table, 6 + LowPlaces()); }
    int TierDamping() const { return seat->Parameter(table, 7 + LowPlaces()); }

private:
    bool TurnedBoard() const
    {
        return table == PersonalityTable::Cincinnati || table == PersonalityTable::CrissCross;
    }
    int LowPlaces() const { return table == PersonalityTable::OmahaHiLo ? 1 : 0; }

    const PokerPlayer* seat;
    PersonalityTable table;
    ObservationBlock block;
};
