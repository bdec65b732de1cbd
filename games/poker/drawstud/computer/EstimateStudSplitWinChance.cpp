/*
 * Estimates how much of a split pot the current stud seat can expect to win. From counts already
 * held in the seat tables it works out a drawing chance, then lets each rival still in scale three
 * running estimates: overall, high share and second share. The seat's optimism multiplies the
 * results, and the two shares are stored back in the seat tables. The value returned is a weighted
 * mean, its weights picked by split rule, cards held and which estimate leads.
 */
#include "games/poker/drawstud/computer/EstimateStudSplitWinChance.h"

#include "games/poker/drawstud/computer/StudHandOdds.h"
#include "games/poker/drawstud/computer/StudPersonality.h"
#include "games/poker/drawstud/computer/StudSeatTables.h"
#include "games/poker/table/CardSet.h"
#include "games/poker/table/HandSwitches.h"
#include "games/poker/table/HandValue.h"

#include <algorithm>
#include <array>

namespace
{
using T = StudSeatTables;

// A random hand's chance of an ace-to-five low of exactly 5-high, 6-high, 7-high and 8-high.
constexpr std::array<std::array<double, 4>, 3> kLowOdds{{
    {0.00039400375534829317, 0.001970018776741466, 0.005910056330224398, 0.01379013143719026},
    {0.0019867848939903294, 0.008927957435019835, 0.023765971200264066, 0.04841216355609347},
    {0.0058439030632533384, 0.023555483532628877, 0.05551133852815302, 0.09845082272573158},
}};

// The weights of the overall, second-share and high estimates by split rule and street band:
// when the overall is above both, when the second share is above the high, otherwise.
struct Weights
{
    double e, s, h;
};
// A rule's rows must run from early to late streets, because the first row that covers the cards
// held is taken.
struct WeightRow
{
    int32_t splitRule;
    int32_t lastStreet; // the row holds for streets up to this one
    std::array<Weights, 3> weights;
};
constexpr std::array<WeightRow, 9> kWeights{{
    {0, 4, {{{1, 0, 0}, {1, 3, 0}, {1, 0, 0}}}},
    {0, 5, {{{1, 0, 0}, {1, 1, 0}, {4, 0, 1}}}},
    {0, 7, {{{1, 0, 0}, {2, 1, 0}, {2, 0, 1}}}},
    {2, 4, {{{4, 1, 2}, {2, 1, 0}, {1, 0, 7}}}},
    {2, 7, {{{4, 1, 2}, {2, 1, 0}, {1, 0, 4}}}},
    {3, 4, {{{2, 0, 1}, {2, 1, 0}, {1, 0, 3}}}},
    {3, 7, {{{2, 0, 1}, {2, 1, 0}, {1, 0, 2}}}},
    {4, 4, {{{4, 1, 2}, {2, 1, 0}, {1, 0, 4}}}},
    {4, 7, {{{4, 1, 2}, {2, 1, 0}, {1, 0, 2}}}},
}};

constexpr double kMostEstimate = 100.0;
constexpr uint8_t kNineHigh = 9;

// Three cards or fewer give row 0 of the low odds, four give row 1, five or more give row 2.
int32_t Band(int32_t cardsHeld)
{
    return std::clamp(cardsHeld, 3, 5) - 3;
}

double LowDraw(int32_t s, int32_t cardsHeld, const PokerPlayer& player)
{
    const auto& c = T::studLowCompletionCounts[s];
    double total = 0;
    for (int16_t count : T::studCompletionCounts[s])
        total += count;
    if (total <= 0)
        return 0.0;
    // A low of nine-high or better that is already made earns no drawing credit.
    if (cardsHeld >= 5)
    {
        const HandValue low = player.GetCards().Evaluate(HandSwitches::AceToFiveLow);
        if (low.GetCategory() == HandValue::HighCard && low.GetTopRank() <= kNineHigh)
            return 0.0;
    }
    const auto& o = kLowOdds[Band(cardsHeld)];
    const double l5 = o[0];
    const double l6 = l5 + o[1];
    const double l7 = l6 + o[2];
    const double l8 = l7 + o[3];
    // Each completion counts by the chance that a random hand has none of the better lows: with
    // five cards or more, c[4] counts for about 0.817 of its number, while c[0] counts in full.
    return (c[3] * (1 - l7) + c[4] * (1 - l8) + c[2] * (1 - l6) + c[1] * (1 - l5) + c[0]) / total;
}

struct Estimates
{
    double e = 1, h = 1, s = 1;
};

void WeighRival(Estimates& est, int32_t s, int32_t i, double draw, int32_t seatsDealt,
                int32_t splitRule)
{
    const PokerPlayer& me = *T::studAiPlayer;
    const PokerPot& pot = ThePokerGame->GetPot();
    // The more seats dealt, the lower the bar for disbelieving a rival.
    const double base = StudPersonality::StudSplitStealThreshold(me) / seatsDealt;
    double a = 1;
    double b = 1;
    // Once the rival's observed rate times this seat's distrust passes the base, its betting is
    // ignored and both weights stay 1.
    if (T::studSuspicion[s][i] * StudPersonality::StudSplitObservedStealRate(me, i, seatsDealt) <=
        base)
    {
        const int seat = ThePokerGame->GetSeat(i)->GetHandIndex();
        const int rr = pot.GetRaisesThisRound(seat);
        const int rc = pot.GetCallsThisRound(seat);
        // The hand totals include the current round, so that part is taken out to weigh each
        // action once.
        const int rh = pot.GetRaisesThisHand(seat) - rr;
        const int ch = pot.GetCallsThisHand(seat) - rc;
        a = 1 + StudPersonality::StudSplitRoundRaiseWeight(me) * rr +
            StudPersonality::StudSplitRoundCallWeight(me) * rc +
            StudPersonality::StudSplitPastRaiseWeight(me) * rh +
            StudPersonality::StudSplitPastCallWeight(me) * ch;
        // Rules 3 and 4 make the second share react more sharply to betting: an a of 1.5 gives a b
        // of 1.7 and 2.
        b = splitRule == 3 ? 1 + 1.4 * (a - 1) : splitRule == 4 ? 1 + 2 * (a - 1) : a;
    }
    std::array<double, T::kSplitOutcomes> f{};
    double sum = 0;
    for (int32_t k = 0; k < T::kSplitOutcomes; ++k)
        sum += f[k] = T::studSplitCounts[k][s][i];
    // With no counts the outcomes stay zero, so this rival takes nothing away.
    if (sum > 0)
        for (double& v : f)
            v /= sum;
    // The first letter is the result for the second share and the last for the high share; L
    // loses, T ties, W wins.
    [[maybe_unused]] const auto [LL, LT, LW, TL, TT, TW, WL, WT, WW] = f;
    // With a at 1, a certain LL leaves only the drawing chance as the factor.
    est.e *= 1 + draw -
             a * (LL + 0.875 * LT + 0.875 * TL + 0.35 * WL + 0.35 * LW + 0.25 * TT + 0.125 * TW +
                  0.125 * WT);
    est.h *= 1 - a * (LL + TL + WL) - 0.25 * a * (LT + TT + WT);
    est.s *= 1 - b * (LL + LT + LW) - 0.25 * b * (TL + TT + TW);
    // A weight above 1 can push a factor below zero, as in 1 - 2 * 0.8 = -0.6. Without the floor,
    // two such rivals would multiply back to a positive estimate.
    est.e = std::max(est.e, 0.0);
    est.h = std::max(est.h, 0.0);
    est.s = std::max(est.s, 0.0);
}

const Weights& ChooseWeights(int32_t splitRule, int32_t cardsHeld, const Estimates& est)
{
    // The comparisons are strict, so three equal estimates, as when no rival was weighed, take the
    // third column.
    const int32_t column = est.e > est.h && est.e > est.s ? 0 : est.s > est.h ? 1 : 2;
    for (const WeightRow& row : kWeights)
        if (row.splitRule == splitRule && cardsHeld <= row.lastStreet)
            return row.weights[column];
    // A split rule or street that no row covers uses the last row.
    return kWeights.back().weights[column];
}
} // namespace

double EstimateStudSplitWinChance(int32_t cardsHeld, int32_t seatsDealt)
{
    const PokerGame* game = ThePokerGame;
    const int32_t s = game ? game->GetCurrentSeat() : -1;
    const PokerPlayer* player = T::studAiPlayer;
    // Returning here leaves the stored share estimates as they were. The seat count must be
    // positive because WeighRival divides by it.
    if (!player || s < 0 || s >= T::kSeats || seatsDealt <= 0)
        return 0.0;
    const int32_t splitRule = game->GetSplitRule();
    const bool queenWild = game->GetWildRule() == 2;
    const CardSet cards = queenWild ? player->GetCardsQueenOfSpadesWild() : player->GetCards();
    const HandValue made = cards.Evaluate(HandSwitches::HighHand);
    const StudHandOdds::Row& odds = StudHandOdds::ForStreet(
        cardsHeld, queenWild ? StudHandOdds::kQueenOfSpadesWild : StudHandOdds::kNoWild);
    const double high =
        StudHandOdds::Improvement(T::studCompletionCounts[s], odds, made.GetCategory(),
                                  StudHandOdds::RankDiscount(made.GetTopRank()));
    // Only split rule 0 counts a low draw; under the others the drawing chance is half the high
    // improvement.
    const double low = splitRule == 0 ? LowDraw(s, cardsHeld, *player) : 0.0;
    const double draw = 0.5 * high + 0.5 * low;
    Estimates est;
    for (int32_t i = 0; i < PokerGame::kSeats; ++i)
        if (i != s && game->GetSeat(i) && game->GetSeat(i)->GetStatus() == PokerPlayer::kIn)
            WeighRival(est, s, i, draw, seatsDealt, splitRule);
    const double scale = T::studEstimateScale[s];
    est.e = std::min(est.e * scale, kMostEstimate);
    est.h = std::min(est.h * scale, kMostEstimate);
    est.s = std::min(est.s * scale, kMostEstimate);
    T::studHighShareEstimate[s] = est.h;
    T::studSecondShareEstimate[s] = est.s;
    const Weights& w = ChooseWeights(splitRule, cardsHeld, est);
    // With weights 4, 1, 2 and estimates of 0.6 overall, 0.3 second and 0.5 high, the result is
    // 3.7 / 7, about 0.53.
    return (w.e * est.e + w.s * est.s + w.h * est.h) / (w.e + w.s + w.h);
}
