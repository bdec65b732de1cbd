#pragma once

#include <cstdint>

// The decision of a seat at a table whose board lies face down and is turned one card at a
// time (Cincinnati, Criss Cross): a new look at the hand at its first decision of each round,
// then the play by intent, with sure and near-sure hands betting at level 3. Each game brings
// its own hand and win estimates, its strong-hand marks and its pot-odds limit; the table's
// current seat must have been consulted with the game's numbers first.
class TurnedBoardDecider
{
public:
    enum Intent : int16_t
    {
        // Sure of the split half before the last round: level 3, its raise chance never
        // halved, and it stays after a raise.
        kSureEarly = 7,
        // A near-sure high hand in the last round: level 3, raising whenever it may.
        kNearSureLast = 8,
        // A near-sure high hand before the last round: a level-3 intent that raises rather
        // than calls.
        kNearSureEarly = 9,
    };

    struct Rules
    {
        int32_t lastRound;
        // Before the third card, a seat owing money halves its raise chance.
        bool halvesEarlyRaises;
        // Whether a new round's first decision lowers the noise by the others' raises.
        bool (*lowersNoise)(int32_t boardUp);
        void (*estimateHand)(int32_t boardUp);
        double (*winEstimate)(int32_t boardUp, int32_t dealtCount);
        // Sets a sure or near-sure intent, after the intent went back to 1.
        void (*markStrongHand)(int32_t boardUp);
        // The pot-odds term X, before its floor: the seat folds when its odds are at most
        // 1 + X / 20.
        int32_t (*foldTerm)(int32_t boardUp, int32_t liveCount);
    };

    static int32_t Decide(const Rules& rules, int32_t boardUp, int32_t dealtCount,
                          int32_t liveCount);
    // How far an opponent read by its bets (chair `other`) lifts the odds against the seat:
    // its raises and calls by round, less its checks of this round when they count and it has
    // neither raised nor called in it.
    static double OpponentWeight(int32_t other, bool checksCount);

private:
    static void Analyze(const Rules& rules, int32_t boardUp, int32_t dealtCount, int32_t liveCount);
    static int32_t ByIntent(const Rules& rules, int32_t boardUp, int32_t liveCount);
    static int32_t NearSureLast();
    static int32_t PotOdds(const Rules& rules, int32_t boardUp, int32_t liveCount);
    static int32_t RaiseDispatch(const Rules& rules, int32_t boardUp);
};
