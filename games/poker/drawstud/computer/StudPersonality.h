/*
 * Gives PokerPlayer's stud accessors the names of the uses the deciders put them to, in three
 * parallel groups: Stud, FiveCardStud and StudSplit, the last reading the StudHiLo accessors.
 * Nothing is stored or adjusted here: a call goes straight to the player passed in, and only the
 * observed steal rates add something, the tournament flag. As static functions of a player, a
 * group's check bonus, bet margin and margin noise fit the pointers in StudMarginStep::Reads, so
 * one margin step can serve any group.
 */
#pragma once

#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

// The stud deciders' names for the seat's personality numbers, each read through the accessor
// that bends it by the seat's play mode. The seven-card stud group reads the Stud table, the
// hi-lo and split-pot group the StudHiLo table.
struct StudPersonality
{
    // Without a game this answers false, so a steal rate is then read as outside a tournament. The
    // answer comes from the global game, not from the player passed to the rate.
    static bool Tournament() { return ThePokerGame && ThePokerGame->InTournament(); }

    static int StudNoiseRange(const PokerPlayer& p) { return p.StudNoiseRange(); }
    // Caution is read from the accessor named for the bluff range. The five-card and split groups
    // make the same pairing, so a change here usually concerns them too.
    static int StudRaiseCaution(const PokerPlayer& p) { return p.StudBluffRange(); }
    static double StudStealThreshold(const PokerPlayer& p) { return p.StudWinChanceScale(); }
    static double StudObservedStealRate(const PokerPlayer& p, int chair, int seats)
    {
        return p.StudOpponentActionRate(chair, seats, Tournament());
    }
    // The four weights differ only by number: 1 and 2 are past raises and calls, 3 and 4 this
    // round's. They share one signature, so a swapped number would still compile.
    static double StudPastRaiseWeight(const PokerPlayer& p) { return p.StudActionWeight1(); }
    static double StudPastCallWeight(const PokerPlayer& p) { return p.StudActionWeight2(); }
    static double StudRoundRaiseWeight(const PokerPlayer& p) { return p.StudActionWeight3(); }
    static double StudRoundCallWeight(const PokerPlayer& p) { return p.StudActionWeight4(); }
    // StudMarginStep gives Draw its check bonus plus one, so a bonus of 0 still asks for a range
    // of 1, and multiplies the result by the rivals' checks.
    static int StudCheckBonus(const PokerPlayer& p) { return p.StudCallersWeight(); }
    // The margin step asks for levels 1 to 3 and takes the answer as whole percent: 15 means 0.15
    // above the fair share. The level is passed on without a range check.
    static int StudBetMargin(const PokerPlayer& p, int level)
    {
        return p.StudLevelThreshold(level);
    }
    // In the margin step this is the range of two draws, one added to the fair share and one taken
    // from it, so a larger number widens the swing both ways.
    static int StudMarginNoise(const PokerPlayer& p) { return p.StudThresholdNoise(); }
    static int StudCallNoise(const PokerPlayer& p) { return p.StudLateSpread(); }
    static int StudKeepCallingChance(const PokerPlayer& p) { return p.StudLateChance(); }
    static int StudOpeningGate(const PokerPlayer& p) { return p.StudSecondSpread(); }
    static int StudBetChance(const PokerPlayer& p, int level) { return p.StudRaiseChance(level); }
    static int StudStepDownChance(const PokerPlayer& p) { return p.StudLevelDropChance(); }
    static int StudResetChance(const PokerPlayer& p) { return p.StudLateNumber(); }

    static int FiveCardStudNoiseRange(const PokerPlayer& p) { return p.FiveCardStudNoiseRange(); }
    static int FiveCardStudRaiseCaution(const PokerPlayer& p) { return p.FiveCardStudBluffRange(); }
    static double FiveCardStudStealThreshold(const PokerPlayer& p)
    {
        return p.FiveCardStudWinChanceScale();
    }
    static double FiveCardStudObservedStealRate(const PokerPlayer& p, int chair, int seats)
    {
        return p.FiveCardStudOpponentActionRate(chair, seats, Tournament());
    }
    static double FiveCardStudPastRaiseWeight(const PokerPlayer& p)
    {
        return p.FiveCardStudActionWeight1();
    }
    static double FiveCardStudPastCallWeight(const PokerPlayer& p)
    {
        return p.FiveCardStudActionWeight2();
    }
    static double FiveCardStudRoundRaiseWeight(const PokerPlayer& p)
    {
        return p.FiveCardStudActionWeight3();
    }
    static double FiveCardStudRoundCallWeight(const PokerPlayer& p)
    {
        return p.FiveCardStudActionWeight4();
    }
    static int FiveCardStudCallNoise(const PokerPlayer& p) { return p.FiveCardStudLateSpread(); }
    static int FiveCardStudKeepCallingChance(const PokerPlayer& p)
    {
        return p.FiveCardStudLateChance();
    }
    static int FiveCardStudCheckBonus(const PokerPlayer& p)
    {
        return p.FiveCardStudCallersWeight();
    }
    static int FiveCardStudBetMargin(const PokerPlayer& p, int level)
    {
        return p.FiveCardStudLevelThreshold(level);
    }
    static int FiveCardStudMarginNoise(const PokerPlayer& p)
    {
        return p.FiveCardStudThresholdNoise();
    }
    static int FiveCardStudBetChance(const PokerPlayer& p, int level)
    {
        return p.FiveCardStudRaiseChance(level);
    }
    static int FiveCardStudStepDownChance(const PokerPlayer& p)
    {
        return p.FiveCardStudLevelDropChance();
    }
    static int FiveCardStudResetChance(const PokerPlayer& p) { return p.FiveCardStudLateNumber(); }
    // Reads SecondSpread, as the opening gates of the other two groups do; only the name on this
    // side differs.
    static int FiveCardStudThirdCardGate(const PokerPlayer& p)
    {
        return p.FiveCardStudSecondSpread();
    }

    // From here the names say StudSplit and the accessors StudHiLo. A plain Stud accessor would
    // compile here just as well and give the split games the seven-card numbers.
    static int StudSplitNoiseRange(const PokerPlayer& p) { return p.StudHiLoNoiseRange(); }
    static int StudSplitRaiseCaution(const PokerPlayer& p) { return p.StudHiLoBluffRange(); }
    static int StudSplitCheckBonus(const PokerPlayer& p) { return p.StudHiLoCallersWeight(); }
    static int StudSplitBetMargin(const PokerPlayer& p, int level)
    {
        return p.StudHiLoLevelThreshold(level);
    }
    static int StudSplitMarginNoise(const PokerPlayer& p) { return p.StudHiLoThresholdNoise(); }
    static int StudSplitCallNoise(const PokerPlayer& p) { return p.StudHiLoLateSpread(); }
    static int StudSplitKeepCallingChance(const PokerPlayer& p) { return p.StudHiLoLateChance(); }
    static int StudSplitOpeningGate(const PokerPlayer& p) { return p.StudHiLoSecondSpread(); }
    static int StudSplitBetChance(const PokerPlayer& p, int level)
    {
        return p.StudHiLoRaiseChance(level);
    }
    static int StudSplitStepDownChance(const PokerPlayer& p) { return p.StudHiLoLevelDropChance(); }
    static int StudSplitResetChance(const PokerPlayer& p) { return p.StudHiLoLateNumber(); }
    static double StudSplitStealThreshold(const PokerPlayer& p)
    {
        return p.StudHiLoWinChanceScale();
    }
    static double StudSplitObservedStealRate(const PokerPlayer& p, int chair, int seats)
    {
        return p.StudHiLoOpponentActionRate(chair, seats, Tournament());
    }
    static double StudSplitPastRaiseWeight(const PokerPlayer& p)
    {
        return p.StudHiLoActionWeight1();
    }
    static double StudSplitPastCallWeight(const PokerPlayer& p)
    {
        return p.StudHiLoActionWeight2();
    }
    static double StudSplitRoundRaiseWeight(const PokerPlayer& p)
    {
        return p.StudHiLoActionWeight3();
    }
    static double StudSplitRoundCallWeight(const PokerPlayer& p)
    {
        return p.StudHiLoActionWeight4();
    }
};
