#pragma once

#include "games/poker/table/CardSet.h"

#include <cstdint>

// What a seat does in a Criss Cross hand (four own cards and one line of a five-card cross,
// high-low with a declaration) when its turn comes, as the Cincinnati decider answers, and
// which way a computer seat declares before the showdown. It judges its high hand on the
// better line, its low on each line against what the others may hold, and weighs going one way
// against going both.
class CrissCrossDecider
{
public:
    static constexpr int32_t kColumn = 0;
    static constexpr int32_t kRow = 1;
    // Declarations.
    static constexpr int32_t kHigh = 1;
    static constexpr int32_t kLow = 2;
    static constexpr int32_t kBoth = 3;

    static int32_t DecideCrissCrossAction(int32_t boardUp, int32_t dealtCount, int32_t liveCount);
    // The current seat's declaration and, going both ways, its line; the line is left alone
    // otherwise.
    static void DecideCrissCrossDeclare(int32_t& declaration, int32_t& declareLine);
    static void ConsultCurrentSeat();
    static void EstimateCrissCrossHand(int32_t boardUp);
    static double CrissCrossWinEstimate(int32_t boardUp, int32_t dealtCount);
    static int32_t FoldTerm(int32_t boardUp, int32_t liveCount);
    // After a new estimate has set the intent back to 1: the sure and near-sure intents.
    static void MarkStrongHand(int32_t boardUp);
    // The one-way value against n opponents, from the draw term and the two products.
    static double OneWayValue(double draws, double highOrLow, double either, int32_t n);

private:
    // The cards and values the estimate reads.
    struct Lines
    {
        CardSet own, row, column, withRow, withColumn;
        HandValue rowValue, columnValue, lowRow, lowColumn;
    };
    // What the high-hand reading leaves for the draws.
    struct Reading
    {
        int32_t category = 0;
        int32_t rowClass = 0;
        int32_t columnClass = 0;
        uint32_t rowStraights = 0, columnStraights = 0;
        uint32_t rowLineStraights = 0, columnLineStraights = 0;
        int16_t suited = 0;
    };

    static bool EveryLaterRound(int32_t boardUp);
    static Lines ReadLines(int32_t boardUp);
    static Reading ReadHigh(int32_t boardUp, const Lines& lines);
    static void EstimateLows(int32_t boardUp, const Lines& lines);
    static double DrawBonus(int32_t boardUp, const Lines& lines, const Reading& reading);
    static double LowDraws(int32_t boardUp, const Lines& lines);
    // The line a both-ways declaration plays, or -1 when neither clears `bar`.
    static int32_t BothWaysLine(double bar);
};
