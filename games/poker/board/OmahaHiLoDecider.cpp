/*
 * Chooses a seat's action in Omaha Hi-Lo and keeps what it learns about the hand per chair in the
 * shared seat memory. Each decision first consults the seat's numbers, which the later steps read.
 * With no board up, a start score joining high and low becomes hits and trials for the first
 * decision. With a board up, the first look at each size stores showdown and draw counts, and
 * later looks at the same size reuse them for a fresh win estimate. The intent held for the chair
 * then decides the play.
 */
#include "games/poker/board/OmahaHiLoDecider.h"

#include "games/poker/board/BoardDecisionSteps.h"
#include "games/poker/board/BoardSeatMemory.h"
#include "games/poker/board/OmahaDecider.h"
#include "games/poker/table/PokerPlayer.h"

#include <algorithm>

namespace
{
using Steps = BoardDecisionSteps;

constexpr int32_t kOmahaBluffFactor = 5;

// Places of the hi-lo start analysis after the nine high results.
constexpr int32_t kLowCount = 9;
constexpr int32_t kLowFirst = 10;
constexpr int32_t kLowSecond = 11;

// The low tier's counters.
enum LowDraws : int32_t
{
    kLowNone,
    kLowBest,
    kLowLesser,
    kLowOthers,
};

BoardSeatMemory& Memory()
{
    return BoardSeatMemory::Get();
}

double Share(int32_t mine, int32_t total)
{
    // Testing `mine` also keeps the division from a zero total, since the totals passed in include
    // `mine`.
    return mine > 0 ? static_cast<double>(mine) / total : 0;
}
} // namespace

void OmahaHiLoDecider::ConsultCurrentSeat()
{
    Steps::Consult(PersonalityTable::OmahaHiLo, kOmahaBluffFactor, PersonalityTable::Omaha);
}

int32_t OmahaHiLoDecider::DecideOmahaHiLoAction(int32_t boardUp, int32_t dealtCount,
                                                int32_t liveCount)
{
    ConsultCurrentSeat();
    return boardUp == 0 ? DecideOmahaHiLoFirstRound(liveCount)
                        : DecideOmahaHiLoLaterRound(boardUp, dealtCount, liveCount);
}

// Adds up to three parts, each carrying the seat's low bonus once. A low count of 2, a first value
// of 1 and a second of 2 give 3 + 8 + 8 = 19 plus three bonuses. A count other than 2 or 3 adds
// nothing.
int32_t OmahaHiLoDecider::LowScore(const CardSet& cards)
{
    CardSet::HiLoStartFeatures start{};
    cards.AnalyzeOmahaHiLoStart(start);
    const int32_t bonus = Steps::Numbers().LowBonus();
    int32_t score = 0;
    if (start[kLowCount] == 2)
        score += bonus + 3;
    else if (start[kLowCount] == 3)
        score += bonus + 6;
    // Both tables are indexed by the analysed value itself, so the leading zeros are padding. The
    // range tests below keep the index inside, and the top accepted value still earns the bonus
    // with 0 points.
    constexpr int32_t kFirstPoints[] = {0, 8, 4, 0};
    constexpr int32_t kSecondPoints[] = {0, 0, 8, 4, 0};
    if (start[kLowFirst] >= 1 && start[kLowFirst] <= 3)
        score += bonus + kFirstPoints[start[kLowFirst]];
    if (start[kLowSecond] >= 2 && start[kLowSecond] <= 4)
        score += bonus + kSecondPoints[start[kLowSecond]];
    return score;
}

int32_t OmahaHiLoDecider::DecideOmahaHiLoFirstRound(int32_t liveCount)
{
    if (Memory().decidedBoard[Steps::Chair()] == 0)
        return Steps::FirstRoundByIntent();
    Steps::FirstRoundNoise();
    const CardSet cards = Steps::Seat().GetCards();
    // The high score counts double. A start score of 20 and a low score of 35 make 75, so with
    // four live seats there are 75 / 15 = 5 hits and 75 / 3 - 4 + 10 = 31 trials.
    const auto combined =
        static_cast<int16_t>(2 * OmahaDecider::StartScore(cards) + LowScore(cards));
    return OmahaDecider::PlayFromHits(combined / 15,
                                      static_cast<int16_t>(combined / 3 - liveCount + 10));
}

void OmahaHiLoDecider::Analyze(int32_t boardUp, int32_t dealtCount, int32_t liveCount)
{
    BoardSeatMemory& memory = Memory();
    const int32_t chair = Steps::Chair();
    const CardSet cards = Steps::Seat().GetCards();
    const CardSet board = Steps::Board();
    memory.noise[chair] = Steps::LaterNoise(boardUp);
    // Both halves go in before the estimate and the unbeaten test below, which read these class
    // counters.
    OmahaDecider::StoreShowdown(0, cards, board);
    OmahaDecider::StoreShowdown(1, cards, board);
    CardSet::LowDrawCounts low{};
    CardSet::DrawCounts draws{};
    cards.AnalyzeOmahaHiLoDraws(board, low, draws);
    // The estimate reads the draw counts back from the seat memory, not from these locals, so both
    // copies must come before it.
    std::copy(low.begin(), low.end(), memory.lowDrawCounts[chair].begin());
    std::copy(draws.begin(), draws.end(), memory.drawCounts[chair].begin());
    OmahaDecider::MarkJudged(boardUp, liveCount);
    memory.winEstimate[chair] = EstimateOmahaHiLoWinChance(boardUp, dealtCount);
    const auto& beats = memory.classBeats[chair];
    const auto& ties = memory.classTies[chair];
    // Ties are harmless when neither half has beats, but a half that carries the test alone must
    // have no ties either. Beats {4, 0} pass with ties {0, 0} and fail with ties {0, 2}.
    const bool unbeaten =
        (beats[0] == 0 && beats[1] == 0) || beats[0] + ties[0] == 0 || beats[1] + ties[1] == 0;
    memory.intent[chair] =
        boardUp == Steps::kRiver && unbeaten ? Steps::kStrongest : Steps::kReconsider;
}

int32_t OmahaHiLoDecider::DecideOmahaHiLoLaterRound(int32_t boardUp, int32_t dealtCount,
                                                    int32_t liveCount)
{
    if (Memory().decidedBoard[Steps::Chair()] != boardUp)
        Analyze(boardUp, dealtCount, liveCount);
    else
        Steps::Reconsider(liveCount, EstimateOmahaHiLoWinChance(boardUp, dealtCount));
    return Steps::LaterRoundByIntent(boardUp, liveCount);
}

double OmahaHiLoDecider::EstimateOmahaHiLoWinChance(int32_t boardUp, int32_t dealtCount)
{
    BoardSeatMemory& memory = Memory();
    const int32_t chair = Steps::Chair();
    double high = 1;
    double low = 1;
    const int32_t modelled = OmahaDecider::ShowdownProducts(high, &low, dealtCount);
    const auto& d = memory.drawCounts[chair];
    const auto& l = memory.lowDrawCounts[chair];
    const double tree = OmahaDecider::DrawTree(d, high, modelled);
    // Held as a double so that the division below keeps its fraction: 30 boards without a low out
    // of 120 give an `xl` of 0.75.
    const double s = d[OmahaDecider::kFullNone] + d[OmahaDecider::kFullBest] +
                     d[OmahaDecider::kFullLesser] + d[OmahaDecider::kFullOthers];
    const double xl = 1 - l[kLowNone] / s;
    const int32_t lows = l[kLowBest] + l[kLowLesser] + l[kLowOthers];
    // A lesser low is worth less with more modelled opponents: a share of 50 gives 0.25 against
    // one of them.
    const double lesser = Steps::Numbers().LesserShare() / 100.0 / (modelled + 1);
    const double lowShare = Share(l[kLowBest], lows) + lesser * Share(l[kLowLesser], lows);
    // Where a low is possible the pot is split evenly between the tree and the low share;
    // elsewhere the tree takes it whole. A tree of 0.6, a low share of 0.4 and an `xl` of 0.5 give
    // 0.25 + 0.3 = 0.55.
    const double m = 0.5 * (tree + lowShare) * xl + tree * (1 - xl);
    const bool lowUncounted = memory.classBeats[chair][1] + memory.classLoses[chair][1] == 0;
    const double v = lowUncounted ? m + lowShare : low;
    // The draws lose weight as the board fills. With a draw weight of 5 and one modelled opponent
    // it is 0.2 on the flop and 0.1 on the river.
    const double weight = Steps::Numbers().DrawWeight() / 100.0 * (modelled + 6 - boardUp);
    const double r = (1 - weight) * (0.5 * (v + high) * xl + high * (1 - xl)) + weight * m;
    const double estimate = Steps::Floored(memory.estimateFactor[chair] * r);
    return estimate > 100 ? 100 : estimate;
}
