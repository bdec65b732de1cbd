#pragma once

#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

// The stud deciders' names for the seat's personality numbers, each read through the accessor
// that bends it by the seat's play mode. The seven-card stud group reads the Stud table, the
// hi-lo and split-pot group the StudHiLo table.
struct StudPersonality
{
    static int StudNoiseRange(const PokerPlayer& p) { return p.StudNoiseRange(); }

    static double StudSplitStealThreshold(const PokerPlayer& p)
    {
        return p.StudHiLoWinChanceScale();
    }
    static double StudSplitObservedStealRate(const PokerPlayer& p, int chair, int seats)
    {
        return p.StudHiLoOpponentActionRate(chair, seats,
                                            ThePokerGame && ThePokerGame->InTournament());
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
