/*
 * Plays rounds with one unit bet per seat and tallies what the seats win. A round deals two cards
 * to each hand, lets the seats act and the dealer draw unless he has a natural, and then settles.
 * The result is booked in two places: PlaySeat and Act count naturals, busts and surrenders as
 * they happen, and Settle counts only the hands still to be compared with the dealer. Each side
 * must skip what the other has booked, or a hand would count twice.
 */
#include "tools/bjedge/BjEdgeSimulator.h"

#include "games/blackjack/Bj.h"
#include "games/blackjack/BjActions.h"
#include "games/blackjack/BjAdviceRequest.h"
#include "games/blackjack/BjTotal.h"

#include <algorithm>
#include <cmath>

namespace
{
// The seats' action codes, as the chart gives them.
constexpr int32_t kHit = BjAI::kHit;
constexpr int32_t kDouble = BjAI::kDoubleDown;
constexpr int32_t kSplit = BjAI::kSplit;
constexpr int32_t kSurrender = BjAI::kSurrender;
// Flat bets from a bank that never runs short: every play the rules allow can be paid for.
constexpr bool kAffordable = true;
constexpr double kSurrenderLoss = 0.5;
} // namespace

double BjEdgeSimulator::Tally::Edge() const
{
    // The tally holds the seats' winnings, so the sign is turned: a net of -5 over 1000 hands is
    // an edge of 0.005. A split adds nothing to `hands`, which grows by one per seat each round.
    return hands > 0 ? -net / hands : 0;
}

double BjEdgeSimulator::Tally::Error() const
{
    if (rounds < 2)
        return 0;
    const double mean = net / rounds;
    // The sample variance of a round's net, from the running sums alone. Rounds of +1 and -1 with
    // one seat give squares 2 and mean 0, so variance 2 and an error of 1.
    const double variance = (squares - rounds * mean * mean) / (rounds - 1);
    const double handsPerRound = static_cast<double>(hands) / rounds;
    // Rounding can push a variance near zero slightly below it, which the square root would turn
    // into NaN. The last division turns an error per round into one per hand.
    return std::sqrt(std::max(variance, 0.0) / rounds) / handsPerRound;
}

BjEdgeSimulator::BjEdgeSimulator(uint32_t seed, int32_t seatsPlaying)
    : shoe(6), dealer(BjHand::kDealerSeat), seatCount(std::clamp(seatsPlaying, 1, kMostSeats))
{
    rules.SetOnLine();
    shoe.GetRandom().Seed(seed);
    for (int32_t seat = 0; seat < seatCount; ++seat)
    {
        seats[seat] = std::make_unique<Seat>(seat);
        hands[seat] = &seats[seat]->hand;
    }
    // The dealer follows the last seat directly, so the first seatCount + 1 entries are the hands
    // on the table, as Deal passes them to the shoe.
    hands[seatCount] = &dealer;
}

void BjEdgeSimulator::Play(int64_t handsToPlay)
{
    // Counted from the hands already played, so calls add up. Rounds are played whole: 10 hands
    // with 4 seats take 3 rounds and 12 hands.
    const int64_t until = tally.hands + handsToPlay;
    while (tally.hands < until)
        PlayRound();
}

double BjEdgeSimulator::PlayRound()
{
    dealer.Reset();
    for (int32_t seat = 0; seat < seatCount; ++seat)
    {
        seats[seat]->hand.Reset();
        // Every possible split hand gets its unit now, so a split needs no change to the stakes.
        seats[seat]->stakes.fill(1);
        seats[seat]->adviceState = 0;
    }
    if (shoe.IsShuffleNeeded() || shoe.IsPastShufflePoint(rules.shufflePoint))
        shoe.Shuffle();
    // Two passes over the seats, the dealer last; his first card is the hole card.
    for (int32_t pass = 0; pass < 2; ++pass)
    {
        for (int32_t seat = 0; seat < seatCount; ++seat)
            Deal(seats[seat]->hand);
        Deal(dealer);
    }
    double net = 0;
    // The dealer looks at his hole card first: a natural of his ends the round before anyone
    // decides.
    if (!dealer.IsBlackjack())
    {
        for (int32_t seat = 0; seat < seatCount; ++seat)
            net += PlaySeat(*seats[seat]);
        // Stops as well when no card can be dealt, since the dealer's total would then never
        // change.
        while (DealerMustDraw() && Deal(dealer))
        {
        }
    }
    // Runs after a dealer's natural too: the seats have not acted, and those without a natural are
    // compared with his hand.
    for (int32_t seat = 0; seat < seatCount; ++seat)
        net += Settle(*seats[seat]);
    ++tally.rounds;
    tally.hands += seatCount;
    tally.net += net;
    tally.squares += net * net;
    return net;
}

bool BjEdgeSimulator::Deal(BjHand& hand)
{
    BjCard* card = shoe.TakeCard(std::span(hands.data(), seatCount + 1));
    return card && hand.AddCard(card);
}

bool BjEdgeSimulator::DealerMustDraw() const
{
    if (!Bj::DealerDrawsTo(dealer.TotalOf(0), rules.hitsSoft17 != 0))
        return false;
    // A single seat whose hand is not done is enough to make the dealer draw; with none he takes
    // no card.
    for (int32_t seat = 0; seat < seatCount; ++seat)
        if (!seats[seat]->hand.IsDone())
            return true;
    return false;
}

double BjEdgeSimulator::PlaySeat(Seat& seat)
{
    BjHand& hand = seat.hand;
    // The cast comes before the division to keep the fraction: odds of 3 to 2 would give 1.5, not
    // 1.
    if (hand.IsBlackjack())
        return static_cast<double>(Bj::kNaturalOddsWon) / Bj::kNaturalOddsStaked;
    double net = 0;
    // Split hands are played from the highest down to hand 0, so hand 0 being finished ends the
    // seat's turn. While Act returns false, the same hand decides again.
    while (!hand.IsHandFinished(0))
    {
        if (!Act(seat, net))
            continue;
        hand.FinishHand();
        // The next lower split hand gets its second card when its turn comes.
        if (!hand.IsHandFinished(0))
            Deal(hand);
    }
    return net;
}

bool BjEdgeSimulator::Act(Seat& seat, double& net)
{
    BjHand& hand = seat.hand;
    const bool twentyOneEnds = shoe.GetDecks() > 1;
    // Asked before the chart is, as a hand can be over without any decision, for instance a split
    // hand that has just received its second card.
    if (Bj::HandIsOver(hand, rules, kAffordable, twentyOneEnds))
        return true;
    const int32_t advised =
        BjAdviceRequest::Ask(decider, hand, dealer, rules, kAffordable, false, &seat.adviceState);
    // The chart's advice is checked against the actions this hand may take, and only the outcome
    // is carried out.
    const int32_t action =
        Bj::AllowedAdvice(advised, BjActions::Of(hand, rules, kAffordable), hand);
    // A reference to the stake of the hand that is current before the action, so doubling it here
    // is what Settle later reads.
    int32_t& stake = seat.stakes[hand.GetCurrent()];
    switch (action)
    {
        case kHit:
        case kDouble:
            // Doubled before the card is dealt, so that a bust on that card costs 2 units.
            if (action == kDouble)
                stake *= 2;
            // With every card of the shoe on the table the hand stands as it is.
            if (!Deal(hand))
                return true;
            if (hand.GetHardTotal() > BjTotal::kBlackjack)
            {
                net -= stake;
                return true;
            }
            // A doubled hand gets this one card and no more; a hit hand goes on unless it is over.
            return action == kDouble || Bj::HandIsOver(hand, rules, kAffordable, twentyOneEnds);
        case kSplit:
            hand.Split();
            Deal(hand);
            // After a split, 21 ends the hand whatever the number of decks, unlike in the other
            // checks.
            return Bj::HandIsOver(hand, rules, kAffordable, true);
        case kSurrender:
            hand.SetSurrendered(true);
            net -= kSurrenderLoss * stake;
            return true;
        default:
            return true;
    }
}

double BjEdgeSimulator::Settle(Seat& seat)
{
    BjHand& hand = seat.hand;
    // A natural was paid at its turn, or pushed against the dealer's.
    if (hand.IsBlackjack() || hand.IsSurrendered())
        return 0;
    double net = 0;
    for (int32_t k = 0; k < hand.GetHands(); ++k)
    {
        // The value and the comparison below are taken from the current hand, so each split hand
        // is made current in turn.
        hand.SetCurrent(k);
        // Act has already taken the stake of a busted hand.
        if (hand.GetValue() > BjTotal::kBlackjack)
            continue;
        const int32_t stake = seat.stakes[k];
        switch (hand.CompareWithDealer(dealer))
        {
            case BjHand::kWin:
                net += stake;
                break;
            case BjHand::kLose:
                net -= stake;
                break;
            default:
                break;
        }
    }
    return net;
}
