/*
 * Judges a seat's cards on a cross-shaped board by joining them once with the row and once with
 * the column. EstimateCrissCrossHand stores the high percentile, the low chance on each line, a
 * flag for the line that carries the high hand and a draw bonus in the seat memory; splitChance
 * holds the better of the two lows. CrissCrossWinEstimate weighs going for one half against going
 * for both and leaves its answer in bothWays. DecideCrissCrossDeclare picks that up at the end, or
 * estimates afresh if the seat was not yet judged on the full board.
 */
#include "games/poker/board/CrissCrossDecider.h"

#include "games/poker/board/BoardDecisionSteps.h"
#include "games/poker/board/BoardHandStanding.h"
#include "games/poker/board/BoardSeatMemory.h"
#include "games/poker/board/TurnedBoardDecider.h"
#include "games/poker/table/HandSwitches.h"
#include "games/poker/table/PokerPlayer.h"
#include "games/poker/table/PokerPot.h"

#include <algorithm>
#include <array>

namespace
{
using Steps = BoardDecisionSteps;

constexpr int32_t kLastRound = 5;
constexpr int32_t kStraightIndex = 4;
constexpr int32_t kFlushIndex = 5;
constexpr int32_t kStraightFlushIndex = 8;
constexpr double kSure = 0.9999;
constexpr double kNearSure = 0.99;
constexpr double kHalf = 0.5;
constexpr uint8_t kMadeLowTop = 9;
// The share of a low draw that a low topped by a six to a nine keeps, for a line with no card
// up and for one with cards up.
constexpr std::array<double, 4> kLowWeightsBare = {0.9980132151060097, 0.9890852576709899,
                                                   0.9653192864707257, 0.9169071229146323};
constexpr std::array<double, 4> kLowWeightsShown = {0.9941560969367467, 0.9706006134041177,
                                                    0.9150892748759648, 0.8166384521502332};
constexpr double kFourFlushFirst = 0.6637530485240939;
constexpr double kThreeFlushFirst = 0.07284921369102684;
constexpr double kFourFlushEarly = 0.3538390379278446;
constexpr double kFourFlushLate = 0.1956521739130435;
// Half of kFourFlushLate.
constexpr double kFourFlushLatePaired = 0.09782608695652174;
// Board classes of a line from which straights and flushes draw less.
constexpr int32_t kPairedLine = 4;

BoardSeatMemory& Memory()
{
    return BoardSeatMemory::Get();
}

double Positive(double x)
{
    return x > 0 ? x : 0;
}

// 0.5 to the k-th power, 1 for k of 0 or less.
double Halves(int32_t k)
{
    double h = 1;
    for (int32_t i = 0; i < k; ++i)
        h *= kHalf;
    return h;
}

// The share of the opponents' holdings whose low with their line is worse than the seat's, a
// tie counting half: better, equal, worse from `at`.
double LowShare(const CardSet::CrissCrossCounts& counts, int32_t at)
{
    // The counts come in threes, so `at` is 0 for the first low and 3 for the second. 20 better,
    // 10 equal and 70 worse give (70 + 5) / 100 = 0.75.
    const double better = counts[at], equal = counts[at + 1], worse = counts[at + 2];
    return (worse + equal / 2) / (worse + equal + better);
}

// The straights the board's line allows thin out as more of the cross shows.
double StraightDiscount(int32_t boardUp, double row, double column)
{
    // The divisors are the four-card hands left outside a line of one, two or three cards: 51
    // cards give 249900, 50 give 230300 and 49 give 211876. At board 3 the column shows two cards
    // and the row one, so each is divided by its own number.
    switch (boardUp)
    {
        case 1:
            return 1 - column / 249900;
        case 2:
            return 1 - std::max(column, row) / 249900;
        case 3:
            return 1 - std::max(column / 230300, row / 249900);
        case 4:
            return 1 - std::max(column, row) / 230300;
        case 5:
            return 1 - std::max(column, row) / 211876;
        default:
            return 1;
    }
}
} // namespace

void CrissCrossDecider::ConsultCurrentSeat()
{
    Steps::Consult(PersonalityTable::CrissCross, 1, PersonalityTable::CrissCross);
}

// Fills the slot that Cincinnati fills with SplitCardUp; here the answer does not depend on the
// board.
bool CrissCrossDecider::EveryLaterRound(int32_t)
{
    return true;
}

int32_t CrissCrossDecider::DecideCrissCrossAction(int32_t boardUp, int32_t dealtCount,
                                                  int32_t liveCount)
{
    static constexpr TurnedBoardDecider::Rules kRules = {
        kLastRound,     false,    EveryLaterRound, EstimateCrissCrossHand, CrissCrossWinEstimate,
        MarkStrongHand, FoldTerm,
    };
    ConsultCurrentSeat();
    return TurnedBoardDecider::Decide(kRules, boardUp, dealtCount, liveCount);
}

void CrissCrossDecider::MarkStrongHand(int32_t boardUp)
{
    BoardSeatMemory& memory = Memory();
    const int32_t chair = Steps::Chair();
    const double split = memory.splitChance[chair];
    const double high = memory.highChance[chair];
    int16_t& intent = memory.intent[chair];
    if (boardUp == kLastRound)
    {
        if (split > kSure || high > kSure)
            intent = Steps::kStrongest;
        else if (split > kNearSure || high > kNearSure)
            intent = TurnedBoardDecider::kNearSureLast;
    }
    else if (boardUp == 4)
    {
        if (split > kNearSure || high > kNearSure)
            intent = TurnedBoardDecider::kNearSureEarly;
    }
    else if (boardUp == 2 || boardUp == 3)
    {
        // Each strong half takes its own draw, so a seat strong both ways has two chances at the
        // intent. Boards 0 and 1 leave it untouched.
        const int32_t odds = boardUp == 3 ? 2 : 3;
        if ((split > kNearSure && Steps::Draw(odds) == 0) ||
            (high > kNearSure && Steps::Draw(odds) == 0))
            intent = TurnedBoardDecider::kNearSureEarly;
    }
}

int32_t CrissCrossDecider::FoldTerm(int32_t boardUp, int32_t liveCount)
{
    const BoardPersonality& n = Steps::Numbers();
    int32_t spread = 0;
    if (boardUp > 0)
    {
        const int32_t others = Steps::Draw(liveCount - 1);
        spread = static_cast<int16_t>((others + 1) * n.FoldSpread());
    }
    int32_t x = Steps::Draw(spread);
    x -= Steps::Draw(spread);
    x += Steps::Draw(spread);
    if (boardUp == 0)
        x -= Steps::Draw(n.Looseness());
    return x;
}

double CrissCrossDecider::OneWayValue(double draws, double highOrLow, double either, int32_t n)
{
    // n is the number of live opponents. One opponent with a chance of 0.8 and no draws gives 0.8
    // * 0.5 + 0.25 = 0.65, the last term vanishing because Halves(0) is 1. Two such opponents give
    // 0.64 * 0.25 + 0.125 + 0.5 * 0.81 * 0.5 = 0.4875.
    return (draws + highOrLow) * Halves(n) + Halves(n + 1) +
           kHalf * (draws + either) * (1 - Halves(n - 1));
}

double CrissCrossDecider::CrissCrossWinEstimate(int32_t, int32_t dealtCount)
{
    BoardSeatMemory& memory = Memory();
    const int32_t chair = Steps::Chair();
    const BoardPersonality& numbers = Steps::Numbers();
    const bool tournament = Steps::Table().InTournament() != 0;
    const double scale = numbers.WinChanceScale() / dealtCount;
    const double lowColumn = memory.lowChanceColumn[chair];
    const double lowRow = memory.lowChanceRow[chair];
    // The low chance on the line that carries the high hand.
    const double lowWithHigh = lowColumn <= lowRow
                                   ? (memory.highOnRow[chair] ? lowRow : lowColumn)
                                   : (memory.highOnColumn[chair] ? lowColumn : lowRow);
    // Three products run side by side: oneWay takes the better half, either lifts it halfway to 1,
    // and both leans on the weaker half, three parts to two. With h 0.8, lo 0.7 and x 0.6 the
    // factors for one opponent are 0.8, 0.9 and 0.68.
    double oneWay = 1, either = 1, both = 1;
    int32_t n = 0;
    Steps::ForOtherLiveSeats(
        [&](int32_t other, const PokerPlayer&)
        {
            ++n;
            const double w = memory.opponentFactor[chair][other] *
                             numbers.OpponentActionRate(other, dealtCount, tournament);
            double f = 1;
            if (w <= scale)
                f = TurnedBoardDecider::OpponentWeight(other, true);
            const double h = Positive(1 - (1 - memory.highChance[chair]) * f);
            const double lo = Positive(1 - (1 - memory.splitChance[chair]) * f);
            const double x = Positive(1 - (1 - lowWithHigh) * f);
            const double m = std::max(h, lo);
            oneWay = Steps::Floored(oneWay * m);
            either = Steps::Floored(either * (m * kHalf + kHalf));
            both = Steps::Floored(both * (3 * std::min(h, x) + 2 * std::max(h, x)) * 0.2);
            return true;
        });
    // The weight is a percentage counted at half: 40 with a bonus of 0.5 adds 40 * 0.005 * 0.5 =
    // 0.1.
    const double draws = numbers.DrawWeight() * 0.005 * memory.drawBonus[chair];
    const double one = OneWayValue(draws, oneWay, either, n);
    // Rewritten at each estimate, since the declaration may read it later; a tie goes to one way.
    memory.bothWays[chair] = both > 0.1 && one < both ? 1 : 0;
    const double estimate = memory.estimateFactor[chair] * (memory.bothWays[chair] ? both : one);
    return estimate > 100 ? 100 : estimate;
}

CrissCrossDecider::Lines CrissCrossDecider::ReadLines(int32_t boardUp)
{
    const PokerPlayer& board = *Steps::Table().GetBoardSeat();
    Lines l;
    l.own = Steps::Seat().GetCards();
    l.row = board.GetCrissCrossCards(kRow, boardUp);
    l.column = board.GetCrissCrossCards(kColumn, boardUp);
    l.withRow = l.own.Concat(l.row);
    l.withColumn = l.own.Concat(l.column);
    l.rowValue = l.row.Evaluate(HandSwitches::HighHand);
    l.columnValue = l.column.Evaluate(HandSwitches::HighHand);
    l.lowRow = l.withRow.Evaluate(HandSwitches::AceToFiveLow);
    l.lowColumn = l.withColumn.Evaluate(HandSwitches::AceToFiveLow);
    return l;
}

CrissCrossDecider::Reading CrissCrossDecider::ReadHigh(int32_t boardUp, const Lines& l)
{
    BoardSeatMemory& memory = Memory();
    const int32_t chair = Steps::Chair();
    const HandSwitches& high = HandSwitches::HighHand;
    const HandValue onRow = l.withRow.BestFiveCards(high).Evaluate(high);
    const HandValue onColumn = l.withColumn.BestFiveCards(high).Evaluate(high);
    const bool alike = onRow.GetFirstByte().Equals(onColumn.GetFirstByte());
    const bool rowBetter = onRow.Greater(onColumn);
    // Hands whose first bytes are equal set both flags. The low comparison that follows then
    // clears one, so exactly one flag stays set, which the win estimate and the declaration rely
    // on.
    memory.highOnRow[chair] = rowBetter || alike ? 1 : 0;
    memory.highOnColumn[chair] = !rowBetter || alike ? 1 : 0;
    // On a tie for high the line with the better low keeps its flag.
    if (l.lowRow.Less(l.lowColumn) && memory.highOnRow[chair])
        memory.highOnColumn[chair] = 0;
    else if (memory.highOnColumn[chair])
        memory.highOnRow[chair] = 0;
    const HandValue h = rowBetter ? onRow : onColumn;
    const HandValue boardValue = l.columnValue.Greater(l.rowValue) ? l.columnValue : l.rowValue;
    Reading r;
    int16_t suitedRow = 0, suitedColumn = 0, lineSuitedRow = 0, lineSuitedColumn = 0;
    if (boardUp < kLastRound)
    {
        l.withRow.CountStraightCombos7(r.rowStraights, suitedRow);
        l.withColumn.CountStraightCombos7(r.columnStraights, suitedColumn);
    }
    l.row.CountStraightCombos7(r.rowLineStraights, lineSuitedRow);
    l.column.CountStraightCombos7(r.columnLineStraights, lineSuitedColumn);
    r.suited = std::max(suitedRow, suitedColumn);
    r.rowClass = l.row.CrissCrossHandClass();
    r.columnClass = l.column.CrissCrossHandClass();
    r.category = BoardHandStanding::CategoryIndex(h);
    double q = 0;
    if (r.category == kFlushIndex)
    {
        const int32_t f = std::max(lineSuitedRow, lineSuitedColumn);
        if (f == 2 || f == 3)
        {
            // The line with more suited cards is taken for the flush; on equal counts the first
            // differing rank from the top decides, and lines alike throughout fall to the column.
            bool rowFlush = lineSuitedRow > lineSuitedColumn;
            for (int32_t place = 0; !rowFlush && place < f; ++place)
            {
                const int32_t a = BoardHandStanding::RankAt(l.rowValue, place);
                const int32_t b = BoardHandStanding::RankAt(l.columnValue, place);
                if (a != b)
                {
                    rowFlush = a > b;
                    break;
                }
            }
            const HandValue line = rowFlush ? l.rowValue : l.columnValue;
            const HandValue own = l.own.Evaluate(high);
            // The first own card above the line's at the same place sets the ladder's start: place
            // 0 gives 14, place 1 gives 13. With none above, k stays f + 1, so a line with three
            // suited cards starts at 11.
            int32_t k = f + 1;
            for (int32_t place = 0; place < f; ++place)
                if (BoardHandStanding::RankAt(own, place) > BoardHandStanding::RankAt(line, place))
                {
                    k = place + 1;
                    break;
                }
            q = BoardHandStanding::FlushLadder(15 - k, own.GetTopRank());
        }
        else
            q = BoardHandStanding::Ladder(h.GetTopRank(), 14, {0.95, 0.7, 0.4}, 0.1);
    }
    else
        q = BoardHandStanding::Standing(h, boardValue, boardUp, true);
    if (r.category == kStraightIndex || r.category == kStraightFlushIndex)
        q *= StraightDiscount(boardUp, r.rowLineStraights, r.columnLineStraights);
    double percentile = BoardHandStanding::Percentile(r.columnClass, r.category, q);
    // At boards 1 and 3 the row lags a card behind the column and is left out; at the other boards
    // named here the lower percentile counts, as an opponent may use either line.
    if (boardUp == 2 || boardUp == 4 || boardUp == 5)
        percentile = std::min(percentile, BoardHandStanding::Percentile(r.rowClass, r.category, q));
    memory.highChance[chair] = percentile;
    return r;
}

void CrissCrossDecider::EstimateLows(int32_t boardUp, const Lines& l)
{
    BoardSeatMemory& memory = Memory();
    const int32_t chair = Steps::Chair();
    double column = 0, row = 0;
    if (boardUp >= 1)
    {
        CardSet::CrissCrossCounts againstColumn{};
        l.own.AnalyzeCrissCrossHand(l.lowColumn, l.lowRow, l.column, l.row, againstColumn);
        column = LowShare(againstColumn, 0);
        if (boardUp >= 2)
        {
            CardSet::CrissCrossCounts againstRow{};
            l.own.AnalyzeCrissCrossHand(l.lowColumn, l.lowRow, l.row, l.column, againstRow);
            // The seat's low must hold up against opponents on either line, so the worse share
            // counts: 0.7 against the column and 0.55 against the row leave 0.55.
            column = std::min(column, LowShare(againstRow, 0));
            row = std::min(LowShare(againstColumn, 3), LowShare(againstRow, 3));
        }
    }
    memory.lowChanceColumn[chair] = column;
    memory.lowChanceRow[chair] = row;
    memory.splitChance[chair] = std::max(column, row);
}

double CrissCrossDecider::LowDraws(int32_t boardUp, const Lines& l)
{
    const auto part = [](const CardSet& with, const CardSet& line)
    {
        CardSet::LowCounts outs{};
        with.CountUnseenLowOuts(outs);
        double total = 0;
        for (const uint16_t count : outs)
            total += count;
        const std::array<double, 4>& e = line.Count() == 0 ? kLowWeightsBare : kLowWeightsShown;
        // Lows in outs[0] weigh 1, and entries past the fifth add only to the total. With cards on
        // the line, 10 in outs[0] and 20 in outs[1] out of 100 give (10 + 19.88) / 100 = 0.299.
        return (outs[0] + e[0] * outs[1] + e[1] * outs[2] + e[2] * outs[3] + e[3] * outs[4]) /
               total;
    };
    const double column = part(l.withColumn, l.column);
    if (boardUp == 0)
        return column;
    const double row = part(l.withRow, l.row);
    // The heavier weight goes to the line that gets the next card: the row after boards 1 and 3,
    // the column after board 2. A column of 0.4 and a row of 0.6 at board 1 give 0.14 + 0.39 =
    // 0.53. At board 4 the last card completes both lines, so the better one counts.
    switch (boardUp)
    {
        case 1:
        case 3:
            return 0.35 * column + 0.65 * row;
        case 2:
            return 0.35 * row + 0.65 * column;
        default:
            return std::max(column, row);
    }
}

double CrissCrossDecider::DrawBonus(int32_t boardUp, const Lines& l, const Reading& r)
{
    if (boardUp >= kLastRound)
        return 0;
    // A made nine-low or better draws to nothing more.
    const auto made = [](HandValue low)
    { return low.GetCategory() == HandValue::HighCard && low.GetTopRank() <= kMadeLowTop; };
    // A line needs a card of its own first: the four own cards alone could pass as a nine-low, and
    // the column gets its first card at board 1, the row at board 2.
    if ((boardUp >= 2 && made(l.lowRow)) || (boardUp >= 1 && made(l.lowColumn)))
        return 0;
    double bonus = LowDraws(boardUp, l);
    if (r.category >= kStraightIndex)
        return bonus;
    const double sr = r.rowStraights, sc = r.columnStraights;
    const double srb = r.rowLineStraights, scb = r.columnLineStraights;
    const bool plainLines = r.rowClass < kPairedLine && r.columnClass < kPairedLine;
    const auto rowOrColumn = [](double xr, double xc) { return xc > 0 ? std::max(xr, xc) : xr; };
    // The divisors count the ways to fill a line: 48 unseen cards give 17296 sets of three, 47
    // give 1081 pairs, then 46 single cards. 1730 straights at board 0 thus add 0.1. A line's own
    // straights are taken off over 249900, the four-card hands beside one board card.
    switch (boardUp)
    {
        case 0:
            bonus += sc / 17296;
            break;
        case 1:
            bonus += std::max(sc / 1081 - scb / 249900, sr / 17296);
            break;
        case 2:
            bonus += rowOrColumn(sr / 1081 - srb / 249900, sc / 1081 - scb / 249900);
            break;
        case 3:
            if (plainLines)
                bonus += rowOrColumn(sr / 1081 - srb / 249900, sc / 46);
            break;
        default:
            if (plainLines)
                bonus += std::max(sr / 46, sc / 46);
            break;
    }
    // Four suited cards are one short of a flush. From board 3 a paired line spoils the draw: one
    // line of class 4 beside a lower one halves it, and anything higher drops it. Three suited
    // cards count only while a whole line is still to come.
    if (r.suited == 4)
    {
        if (boardUp == 0)
            bonus += kFourFlushFirst;
        else if (boardUp <= 2)
            bonus += kFourFlushEarly;
        else if (plainLines)
            bonus += kFourFlushLate;
        else if (std::min(r.rowClass, r.columnClass) < kPairedLine &&
                 std::max(r.rowClass, r.columnClass) == kPairedLine)
            bonus += kFourFlushLatePaired;
    }
    else if (r.suited == 3 && boardUp == 0)
        bonus += kThreeFlushFirst;
    return bonus;
}

void CrissCrossDecider::EstimateCrissCrossHand(int32_t boardUp)
{
    const Lines lines = ReadLines(boardUp);
    const Reading reading = ReadHigh(boardUp, lines);
    EstimateLows(boardUp, lines);
    Memory().drawBonus[Steps::Chair()] = DrawBonus(boardUp, lines, reading);
}

int32_t CrissCrossDecider::BothWaysLine(double bar)
{
    const BoardSeatMemory& memory = Memory();
    const int32_t chair = Steps::Chair();
    const double high = memory.highChance[chair];
    // With one flag set, a returned line is the one with the high hand. If it also has the better
    // low, no further test is made; otherwise its low times the high chance must pass the bar, and
    // -1 means no both-ways declaration.
    if (memory.lowChanceColumn[chair] <= memory.lowChanceRow[chair])
    {
        if (memory.highOnRow[chair])
            return kRow;
        return memory.lowChanceColumn[chair] * high > bar ? kColumn : -1;
    }
    if (memory.highOnColumn[chair])
        return kColumn;
    return memory.lowChanceRow[chair] * high > bar ? kRow : -1;
}

void CrissCrossDecider::DecideCrissCrossDeclare(int32_t& declaration, int32_t& declareLine)
{
    ConsultCurrentSeat();
    BoardSeatMemory& memory = Memory();
    const int32_t chair = Steps::Chair();
    // A seat already judged on the full board keeps the bothWays its win estimate left.
    if (memory.decidedBoard[chair] != kLastRound)
    {
        EstimateCrissCrossHand(kLastRound);
        const int32_t up = Steps::Draw(20);
        const int32_t down = Steps::Draw(20);
        // With three seats live, even draws and a confidence of 90 the bar is (1 - 1/3) / 0.9 =
        // 0.741; each point between the draws moves it by one percent. `live` is a double, so 1 /
        // live is not cut to 0.
        const double live = Steps::Pot().CountLiveSeats();
        const double bar = (1 + (up - down) * 0.01) * (1 - 1 / live) /
                           (Steps::Numbers().DeclareConfidence() * 0.01);
        if (memory.splitChance[chair] * memory.highChance[chair] > bar)
        {
            const int32_t line = BothWaysLine(bar);
            if (line >= 0)
            {
                declaration = kBoth;
                declareLine = line;
                return;
            }
        }
        // Clears what an earlier round's estimate may have left, so the one-way branch below is
        // taken.
        memory.bothWays[chair] = 0;
    }
    if (!memory.bothWays[chair])
    {
        // Equal chances declare low, and declareLine stays as the caller set it.
        declaration = memory.highChance[chair] <= memory.splitChance[chair] ? kLow : kHigh;
        return;
    }
    declaration = kBoth;
    // Because exactly one flag is set, both branches come to the line with the high hand.
    if (memory.lowChanceColumn[chair] <= memory.lowChanceRow[chair])
        declareLine = memory.highOnRow[chair] ? kRow : kColumn;
    else
        declareLine = memory.highOnColumn[chair] ? kColumn : kRow;
}
