/*
 * Decides a computer seat's action in Omaha. DecideOmahaAction first consults the current seat,
 * whose chair, cards and personality numbers the other methods then read through
 * BoardDecisionSteps. Before the flop a starting score becomes a count of hits, and that becomes
 * an intent; afterwards Analyze stores hand and draw counts from which a win chance is estimated.
 * Intent, counts and factors live per chair in BoardSeatMemory, so a second decision on the same
 * board builds on the first.
 */
#include "games/poker/board/OmahaDecider.h"

#include "games/poker/board/BoardDecisionSteps.h"
#include "games/poker/board/BoardSeatMemory.h"
#include "games/poker/table/PokerPlayer.h"

#include <algorithm>

namespace
{
using Steps = BoardDecisionSteps;

// Omaha's raise-level choice multiplies its callers draw by 5.
constexpr int32_t kOmahaBluffFactor = 5;
constexpr int32_t kShowdownPower = 6;

// Places of the start analysis.
enum Start : int32_t
{
    kStraightBoards,
    kPairExcess,
    kTopPair,
    kSecondPair,
    kTopRank,
    kSecondRank,
    kSuitExcess,
    kSuitTop1,
    kSuitTop2,
};

using enum OmahaDecider::Draws;

BoardSeatMemory& Memory()
{
    return BoardSeatMemory::Get();
}

// Scores one pair of the starting hand, with 0 for no pair. At a bonus of 4, aces give 13, kings
// 11, queens 7, nines to jacks 5 and lower pairs 4. Aces count only as the top pair; in the second
// place they add nothing.
int32_t PairPoints(int32_t face, int32_t bonus, bool top)
{
    if (face == 14)
        return top ? bonus + 9 : 0;
    if (face == 13)
        return bonus + 7;
    if (face == 12)
        return bonus + 3;
    if (face >= 9)
        return bonus + 1;
    return face >= 2 ? bonus : 0;
}

int32_t SuitPoints(int32_t face, int32_t bonus)
{
    if (face == 14)
        return bonus + 9;
    if (face == 13)
        return bonus + 7;
    if (face == 12)
        return bonus + 3;
    return face >= 2 ? bonus + 1 : 0;
}

// The two ranks score separately. Ace and king at a bonus of 3 give 7 + 5 = 12. A top card below a
// king adds nothing, though a queen behind it would still count.
int32_t HighCardPoints(int32_t top, int32_t second, int32_t bonus)
{
    int32_t points = top == 14 ? bonus + 4 : top == 13 ? bonus + 2 : 0;
    if (second == 13)
        points += bonus + 2;
    else if (second == 12)
        points += bonus;
    return points;
}

// 0 when the tier holds nothing for the seat.
double Share(int32_t mine, int32_t total)
{
    // A positive share of mine is part of the total, so the test also rules out a division by
    // zero.
    return mine > 0 ? static_cast<double>(mine) / total : 0;
}
} // namespace

void OmahaDecider::ConsultCurrentSeat()
{
    Steps::Consult(PersonalityTable::Omaha, kOmahaBluffFactor, PersonalityTable::Omaha);
}

int32_t OmahaDecider::DecideOmahaAction(int32_t boardUp, int32_t dealtCount, int32_t liveCount)
{
    ConsultCurrentSeat();
    return boardUp == 0 ? DecideOmahaFirstRound(liveCount)
                        : DecideOmahaLaterRound(boardUp, dealtCount, liveCount);
}

// Adds points for straights, pairs, suits and high cards, and subtracts for cards that get in each
// other's way. The penalties grow with the square: a pair excess of 2 costs 20 and a suit excess
// of 3 costs 9. A total below zero is returned as 0.
int16_t OmahaDecider::StartScore(const CardSet& cards)
{
    CardSet::StartFeatures start{};
    cards.AnalyzeOmahaStart(start);
    const BoardPersonality& n = Steps::Numbers();
    int32_t score = start[kStraightBoards] / n.StraightDivisor();
    score += PairPoints(start[kTopPair], n.PairBonus(), true);
    score += PairPoints(start[kSecondPair], n.PairBonus(), false);
    score -= 5 * start[kPairExcess] * start[kPairExcess];
    score +=
        SuitPoints(start[kSuitTop1], n.SuitBonus()) + SuitPoints(start[kSuitTop2], n.SuitBonus());
    score -= start[kSuitExcess] * start[kSuitExcess];
    score += HighCardPoints(start[kTopRank], start[kSecondRank], n.HighCardBonus());
    const auto wrapped = static_cast<int16_t>(score);
    return wrapped > 0 ? wrapped : 0;
}

// Each trial adds a hit with a percentage chance of Looseness, so a loose personality reaches the
// raising levels with weaker cards. The final count is then turned into the intent that
// FirstRoundByIntent plays.
int32_t OmahaDecider::PlayFromHits(int32_t hits, int32_t trials)
{
    const int32_t chance = Steps::Numbers().Looseness();
    for (int32_t trial = 0; trial < trials; ++trial)
        if (chance > Steps::Draw(100))
            ++hits;
    int16_t& intent = Memory().intent[Steps::Chair()];
    // A failed draw falls through to the next lower level with a fresh draw. At 12 hits the
    // chances are 1/3 for level 3, 2/9 for level 2, 4/27 for level 1 and 8/27 for calling. Fewer
    // than 5 hits fold unless staying in is free.
    if (hits >= 12 && Steps::Draw(3) == 0)
        intent = Steps::kRaiseLevel3;
    else if (hits >= 10 && Steps::Draw(3) == 0)
        intent = Steps::kRaiseLevel2;
    else if (hits >= 8 && Steps::Draw(3) == 0)
        intent = Steps::kRaiseLevel1;
    else
        intent = hits < 5 ? Steps::kFoldUnlessFree : Steps::kKeepCalling;
    return Steps::FirstRoundByIntent();
}

int32_t OmahaDecider::DecideOmahaFirstRound(int32_t liveCount)
{
    // A seat already marked as decided with no board cards up keeps its intent, so the hits are
    // not drawn again on a later turn of the round.
    if (Memory().decidedBoard[Steps::Chair()] == 0)
        return Steps::FirstRoundByIntent();
    Steps::FirstRoundNoise();
    const int16_t score = StartScore(Steps::Seat().GetCards());
    // The score counts twice, as sure hits and as trials, and each live seat costs one trial. A
    // score of 32 with 4 live seats starts at 6 hits and gets 38 trials.
    return PlayFromHits(score / 5, static_cast<int16_t>(score - liveCount + 10));
}

// Judges a board the seat has not yet decided on. The order matters: the showdown counts, the draw
// counts and the factors drawn by MarkJudged are all read by EstimateOmahaWinChance, so the
// estimate comes after them.
void OmahaDecider::Analyze(int32_t boardUp, int32_t dealtCount, int32_t liveCount)
{
    BoardSeatMemory& memory = Memory();
    const int32_t chair = Steps::Chair();
    const CardSet cards = Steps::Seat().GetCards();
    const CardSet board = Steps::Board();
    memory.noise[chair] = Steps::LaterNoise(boardUp);
    StoreShowdown(0, cards, board);
    CardSet::DrawCounts draws{};
    cards.AnalyzeOmahaDraws(board, draws);
    std::copy(draws.begin(), draws.end(), memory.drawCounts[chair].begin());
    MarkJudged(boardUp, liveCount);
    memory.winEstimate[chair] = EstimateOmahaWinChance(boardUp, dealtCount);
    // With the board complete and no holding that beats the seat, the intent is settled at once.
    // Any other case is left to be reconsidered.
    memory.intent[chair] = boardUp == Steps::kRiver && memory.classBeats[chair][0] == 0
                               ? Steps::kStrongest
                               : Steps::kReconsider;
}

// Half 0 holds the high counts and half 1 the low ones. Beats are the holdings that beat this
// seat, which is why they lower its chance in ShowdownProducts.
void OmahaDecider::StoreShowdown(int32_t half, const CardSet& cards, const CardSet& board)
{
    BoardSeatMemory& memory = Memory();
    const int32_t chair = Steps::Chair();
    uint32_t beats = 0, ties = 0, loses = 0;
    cards.AnalyzeOmahaHand(board, beats, ties, loses, half == 0);
    memory.classBeats[chair][half] = static_cast<int32_t>(beats);
    memory.classTies[chair][half] = static_cast<int32_t>(ties);
    memory.classLoses[chair][half] = static_cast<int32_t>(loses);
}

void OmahaDecider::MarkJudged(int32_t boardUp, int32_t liveCount)
{
    BoardSeatMemory& memory = Memory();
    memory.decidedBoard[Steps::Chair()] = static_cast<int16_t>(boardUp);
    memory.liveAtEstimate[Steps::Chair()] = static_cast<int16_t>(liveCount);
    // The estimate and opponent factors are drawn on the flop alone; later boards reuse them, so a
    // seat's bias holds for the rest of the hand.
    if (boardUp != Steps::kFlop)
        return;
    Steps::DrawEstimateFactor();
    Steps::DrawOpponentFactors();
}

int32_t OmahaDecider::DecideOmahaLaterRound(int32_t boardUp, int32_t dealtCount, int32_t liveCount)
{
    // The full analysis runs once per board. A repeated decision reuses the stored counts and only
    // renews the estimate, which can still move as the live opponents and their actions change.
    if (Memory().decidedBoard[Steps::Chair()] != boardUp)
        Analyze(boardUp, dealtCount, liveCount);
    else
        Steps::Reconsider(liveCount, EstimateOmahaWinChance(boardUp, dealtCount));
    return Steps::LaterRoundByIntent(boardUp, liveCount);
}

// Walks the hand tiers from quads through full house and flush to straight, each counting only if
// no higher tier came up. Within a tier the seat wins by its share of the best hands plus a
// reduced part of the lesser ones. What is left after the straights goes to the plain showdown
// chance.
double OmahaDecider::DrawTree(const std::array<int32_t, 15>& d, double showdown, int32_t modelled)
{
    // The four full-house places together give the number of outcomes, used as the base for every
    // tier. With 40 outcomes, 30 of them without a full house, x2 is 0.25.
    const double s = d[kFullNone] + d[kFullBest] + d[kFullLesser] + d[kFullOthers];
    const double x1 = 1 - d[kQuadsNone] / s;
    double x2 = 1 - d[kFullNone] / s;
    double x3 = 1 - d[kFlushNone] / s;
    double x4 = 1 - d[kStraightNone] / s;
    const int32_t full = d[kFullBest] + d[kFullLesser] + d[kFullOthers];
    const int32_t flush = d[kFlushBest] + d[kFlushLesser] + d[kFlushOthers];
    const int32_t straight = d[kStraightBest] + d[kStraightLesser] + d[kStraightOthers];
    const double y1 = Share(d[kQuadsMine], d[kQuadsMine] + d[kQuadsOthers]);
    const double y2 = Share(d[kFullBest], full);
    const double y3 = Share(d[kFullLesser], full);
    const double y4 = Share(d[kFlushBest], flush);
    const double y5 = Share(d[kFlushLesser], flush);
    const double y6 = Share(d[kStraightBest], straight);
    const double y7 = Share(d[kStraightLesser], straight);
    const BoardPersonality& n = Steps::Numbers();
    // Lesser hands lose worth as more opponents are modelled: a LesserShare of 50 gives 0.5 with
    // none and 0.25 with one.
    const double lesser = n.LesserShare() / 100.0 / (modelled + 1);
    const double damping = n.TierDamping() / 100.0;
    for (double* x : {&x2, &x3, &x4})
        if (*x > 1 - damping)
            *x -= damping / (modelled + 1);
    const double q2 = (1 - x1) * (1 - x2);
    const double q3 = q2 * (1 - x3);
    return x1 * y1 + (1 - x1) * x2 * (y2 + lesser * y3) + q2 * x3 * (y4 + lesser * y5) +
           q3 * x4 * (y6 + lesser * y7) + q3 * (1 - x4) * showdown;
}

// Multiplies the caller's running chances down once for every other live seat, so they must come
// in already set. With low null only the high chance is updated. Returns how many opponents were
// modelled by their actions, a number the estimate uses again for its weights.
int32_t OmahaDecider::ShowdownProducts(double& high, double* low, int32_t dealtCount)
{
    BoardSeatMemory& memory = Memory();
    const int32_t chair = Steps::Chair();
    const double scale = Steps::Numbers().WinChanceScale() / dealtCount;
    const bool tournament = Steps::Table().InTournament() != 0;
    int32_t modelled = 0;
    const auto counts = [&](int32_t half)
    {
        return std::array<double, 3>{static_cast<double>(memory.classBeats[chair][half]),
                                     static_cast<double>(memory.classTies[chair][half]),
                                     static_cast<double>(memory.classLoses[chair][half])};
    };
    const std::array<double, 3> h = counts(0);
    const std::array<double, 3> l = counts(1);
    const double total = h[0] + h[1] + h[2];
    const double lowTotal = l[0] + l[1] + l[2];
    Steps::ForOtherLiveSeats(
        [&](int32_t other, const PokerPlayer&)
        {
            const double rate = Steps::Numbers().OpponentActionRate(other, dealtCount, tournament);
            double f = 1;
            // Only an opponent whose scaled action rate is at or under the limit has its action
            // weighed in; the others keep a factor of 1.
            if (memory.opponentFactor[chair][other] * rate <= scale)
            {
                ++modelled;
                f = Steps::ActionFactor(other);
            }
            // A beating holding counts in full and a tie for a quarter. With 100 beats, 40 ties
            // and 860 losses at f = 1 the factor is 1 - 0.1 - 0.01 = 0.89, applied kShowdownPower
            // times per opponent.
            const double highFactor = 1 - f * h[0] / total - f * h[1] / (4 * total);
            const double lowFactor = 1 - f * l[0] / lowTotal;
            for (int32_t power = 0; power < kShowdownPower; ++power)
            {
                high = Steps::Floored(high * highFactor);
                if (low)
                    *low = Steps::Floored(*low * lowFactor);
            }
            return true;
        });
    return modelled;
}

// Blends the draw tree with the plain showdown chance, then scales by the seat's own factor and
// caps the result at 100. It relies on counts and factors already stored for the chair.
double OmahaDecider::EstimateOmahaWinChance(int32_t boardUp, int32_t dealtCount)
{
    BoardSeatMemory& memory = Memory();
    const int32_t chair = Steps::Chair();
    double p = 1;
    const int32_t modelled = ShowdownProducts(p, nullptr, dealtCount);
    const double tree = DrawTree(memory.drawCounts[chair], p, modelled);
    // Draws weigh less as the board fills. With a DrawWeight of 10 and two modelled opponents the
    // weight is 0.5 at three board cards and 0.3 at five.
    const double weight = Steps::Numbers().DrawWeight() / 100.0 * (modelled + 6 - boardUp);
    const double estimate =
        Steps::Floored(memory.estimateFactor[chair] * (weight * tree + (1 - weight) * p));
    return estimate > 100 ? 100 : estimate;
}
