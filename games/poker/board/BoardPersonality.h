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

private:
    const PokerPlayer* seat;
    PersonalityTable table;
    ObservationBlock block;
};
