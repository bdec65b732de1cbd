/*
 * Rates the current seat's hand against the rivals still in as one running product, then scales it
 * by the seat's factor for the hand and caps it. Each rival multiplies in how often it is ahead or
 * level, how heavily it has bet and the seat's chance to improve. The completion and rival counts
 * are read from the seat tables, not worked out here, so the street's analysis must have filled
 * them and studAiPlayer must be set first.
 */
#include "games/poker/drawstud/computer/EstimateStudWinChance.h"

#include "games/poker/drawstud/computer/StudHandOdds.h"
#include "games/poker/drawstud/computer/StudPersonality.h"
#include "games/poker/drawstud/computer/StudSeatTables.h"
#include "games/poker/table/CardSet.h"
#include "games/poker/table/HandSwitches.h"
#include "games/poker/table/HandValue.h"

#include <algorithm>

namespace
{
using T = StudSeatTables;

constexpr double kMostEstimate = 100.0;
// In Baseball a rival's betting says less: wild cards make strong hands common.
constexpr double kBaseballThreat = 0.25;

// Only five of a kind and straight flushes stand up to a wild-card table.
double BaseballImprovement(int32_t s, const StudHandOdds::Row& p, uint8_t made)
{
    // The counts start at the strongest category: five of a kind, then straight flush. With 40 and
    // 10 of 1000 completions and p5K at 0.0366 the result is (40 + 9.63) / 1000, about 0.05.
    const auto& c = T::studCompletionCounts[s];
    double total = 0;
    for (int16_t count : c)
        total += count;
    if (total <= 0 || made > HandValue::ThreeOfAKind)
        return 0.0;
    return (c[0] + c[1] * (1 - p.p5K)) / total;
}

double Threat(const PokerPlayer& me, int32_t s, int32_t k, int32_t seatsDealt, bool baseball)
{
    // A rival whose observed stealing, weighted by this seat's suspicion, exceeds the share is not
    // believed, and its bets leave the neutral 1.0. The more seats dealt, the smaller the share
    // and the sooner that happens.
    const double share = StudPersonality::StudStealThreshold(me) / seatsDealt;
    if (T::studSuspicion[s][k] * StudPersonality::StudObservedStealRate(me, k, seatsDealt) > share)
        return 1.0;
    const PokerPot& pot = ThePokerGame->GetPot();
    const int seat = ThePokerGame->GetSeat(k)->GetHandIndex();
    const int rr = pot.GetRaisesThisRound(seat);
    const int rc = pot.GetCallsThisRound(seat);
    // The hand totals include the current round, which is taken off so that no raise or call is
    // weighted twice.
    const auto er = static_cast<int16_t>(pot.GetRaisesThisHand(seat) - rr);
    const auto ec = static_cast<int16_t>(pot.GetCallsThisHand(seat) - rc);
    const double sum = StudPersonality::StudRoundRaiseWeight(me) * rr +
                       StudPersonality::StudRoundCallWeight(me) * rc +
                       StudPersonality::StudPastRaiseWeight(me) * er +
                       StudPersonality::StudPastCallWeight(me) * ec;
    // A weighted sum of 0.8 gives 1.8, or 1.2 in Baseball.
    return 1 + (baseball ? kBaseballThreat * sum : sum);
}
} // namespace

double EstimateStudWinChance(int32_t cardsHeld, int32_t seatsDealt)
{
    PokerGame* game = ThePokerGame;
    const int32_t s = game ? game->GetCurrentSeat() : -1;
    const PokerPlayer* me = T::studAiPlayer;
    // With no game the seat is -1, so this returns before game is dereferenced or s indexes a
    // table. seatsDealt is a divisor in Threat and must be positive.
    if (!me || s < 0 || s >= T::kSeats || seatsDealt <= 0)
        return 0.0;
    const bool baseball = game->GetWildRule() == 1;
    const CardSet cards = baseball ? me->GetCardsThreesNinesWild() : me->GetCards();
    const HandValue made = cards.Evaluate(HandSwitches::HighHand);
    const StudHandOdds::Row& odds = StudHandOdds::ForStreet(
        cardsHeld, baseball ? StudHandOdds::kThreesAndNinesWild : StudHandOdds::kNoWild);
    const double potential =
        baseball ? BaseballImprovement(s, odds, made.GetCategory())
                 : StudHandOdds::Improvement(T::studCompletionCounts[s], odds, made.GetCategory(),
                                             StudHandOdds::RankDiscount(made.GetTopRank()));
    double e = 1.0;
    for (int32_t k = 0; k < PokerGame::kSeats; ++k)
    {
        const PokerPlayer* rival = game->GetSeat(k);
        if (k == s || !rival || rival->GetStatus() != PokerPlayer::kIn)
            continue;
        const double m = Threat(*me, s, k, seatsDealt, baseball);
        const double a = T::studRivalAhead[s][k];
        const double t = T::studRivalTie[s][k];
        const double all = a + t + T::studRivalBehind[s][k];
        // A tie costs a quarter of a loss. With potential 0.1, threat 1 and 30 ahead, 20 level and
        // 50 behind, the factor is 1.1 - 0.3 - 0.05 = 0.75. A rival without counts takes nothing
        // off, which also avoids dividing by zero.
        const double factor =
            all > 0 ? 1 + potential - m * a / all - 0.25 * m * t / all : 1 + potential;
        // A threat above 1 can push a factor below zero; unclamped, two such rivals would multiply
        // back into a positive estimate.
        e = std::max(e * factor, 0.0);
    }
    return std::min(T::studEstimateScale[s] * e, kMostEstimate);
}
