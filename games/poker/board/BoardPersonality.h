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

    // Omaha's first-round score and draw tree, numbered 1 to 7 in its table: by their uses
    // and personality 1's 50, 1, 1, 1, 10, 50, 20, the straight divisor (never 0), the pair,
    // suit and high-card bonuses, then the draw weight, the lesser share and the tier damping,
    // the last three percentages.
    int StraightDivisor() const { return seat->OmahaParameter1(); }
    int PairBonus() const { return seat->OmahaParameter2(); }
    int SuitBonus() const { return seat->OmahaParameter3(); }
    int HighCardBonus() const { return seat->OmahaParameter4(); }
    int DrawWeight() const { return seat->OmahaParameter5(); }
    int LesserShare() const { return seat->OmahaParameter6(); }
    int TierDamping() const { return seat->OmahaParameter7(); }

private:
    const PokerPlayer* seat;
    PersonalityTable table;
    ObservationBlock block;
};
