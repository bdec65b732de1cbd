#pragma once

#include "games/poker/table/CardSet.h"

#include <array>
#include <cstdint>

// What a seat does in an Omaha hand (two of its four cards with three of the board) when its
// turn comes, as the Texas decider answers. Before the flop a point score of the four cards
// sets its line; after it the win estimate weighs the showdown odds against the tree of strong
// hands the board can still make.
class OmahaDecider
{
public:
    // Places of the draw counts, tier by tier.
    enum Draws : int32_t
    {
        kQuadsNone,
        kQuadsMine,
        kQuadsOthers,
        kFullNone,
        kFullBest,
        kFullLesser,
        kFullOthers,
        kFlushNone,
        kFlushBest,
        kFlushLesser,
        kFlushOthers,
        kStraightNone,
        kStraightBest,
        kStraightLesser,
        kStraightOthers,
    };

    static int32_t DecideOmahaAction(int32_t boardUp, int32_t dealtCount, int32_t liveCount);
    static void ConsultCurrentSeat();
    static int32_t DecideOmahaFirstRound(int32_t liveCount);
    static int32_t DecideOmahaLaterRound(int32_t boardUp, int32_t dealtCount, int32_t liveCount);
    static double EstimateOmahaWinChance(int32_t boardUp, int32_t dealtCount);
    // The first-round high score of four hole cards, at least 0.
    static int16_t StartScore(const CardSet& cards);
    // The share of the strong hands the board can make that falls to the seat, from its draw
    // counts; `showdown` is the showdown product, `modelled` the opponents read by their bets.
    static double DrawTree(const std::array<int32_t, 15>& counts, double showdown,
                           int32_t modelled);

    // The first decision of a hand from its score's hits and trials at the seat's trial chance,
    // then the play by the intent they give.
    static int32_t PlayFromHits(int32_t hits, int32_t trials);
    // The showdown factor against each other live seat, to the sixth power, into `product`;
    // `low` for Omaha Hi-Lo's second product, whose factor leaves ties out. The opponents read
    // by their bets.
    static int32_t ShowdownProducts(double& high, double* low, int32_t dealtCount);

    // The seat's hand (half 0 high, 1 low) against every opposing holding, into the class
    // counters' element of that half.
    static void StoreShowdown(int32_t half, const CardSet& cards, const CardSet& board);
    // The board judged at this size and live count; on the flop the hand's random factors.
    static void MarkJudged(int32_t boardUp, int32_t liveCount);

private:
    static void Analyze(int32_t boardUp, int32_t dealtCount, int32_t liveCount);
};
