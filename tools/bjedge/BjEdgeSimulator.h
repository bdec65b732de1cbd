#pragma once

#include "games/blackjack/BjAI.h"
#include "games/blackjack/BjDeck.h"
#include "games/blackjack/BjHand.h"
#include "games/blackjack/BjRules.h"

#include <array>
#include <cstdint>
#include <memory>

// Blackjack's house edge, measured: computer seats bet one unit each round and play the chart
// against the dealer on the table's own shoe, hands and decisions, under the rules every on-line
// table plays by, with none of the table's pictures, speech or pauses. Insurance is never taken,
// as the chart never takes it.
class BjEdgeSimulator
{
public:
    static constexpr int32_t kMostSeats = 4;

    // What the seats won, in units bet, over the rounds played.
    struct Tally
    {
        int64_t hands = 0;
        int64_t rounds = 0;
        double net = 0;
        // The sum of each round's net squared: the seats share the dealer's cards, so a round's
        // hands are not independent and the error is taken over rounds.
        double squares = 0;

        // What the house keeps of each unit bet.
        double Edge() const;
        // The standard error of Edge.
        double Error() const;
    };

    // `seats` from 1 to 4 play; the shoe is shuffled by its own generator from `seed`.
    BjEdgeSimulator(uint32_t seed, int32_t seats);

    // Rounds until at least `hands` more hands have been played.
    void Play(int64_t hands);
    // One round from the shoe as it lies (reshuffled first at the shuffle point); what the seats
    // won in it, in units bet.
    double PlayRound();

    const Tally& GetTally() const { return tally; }
    const BjRules& GetRules() const { return rules; }
    // The shoe, so that a round's cards can be laid in it.
    BjDeck& GetShoe() { return shoe; }

private:
    struct Seat
    {
        explicit Seat(int32_t number) : hand(number) {}

        BjHand hand;
        // The stake of each split hand, in units: 2 once doubled.
        std::array<int32_t, BjHand::kMostHands> stakes{};
        int32_t adviceState = 0;
    };

    // False when no card could be dealt.
    bool Deal(BjHand& hand);
    bool DealerMustDraw() const;
    // The seat's decisions, hand by hand; what it lost on busts and surrenders.
    double PlaySeat(Seat& seat);
    // A decision on the current split hand and what it did; true when the hand is finished.
    bool Act(Seat& seat, double& net);
    double Settle(Seat& seat);

    BjRules rules;
    BjDeck shoe;
    BjAI decider;
    BjHand dealer;
    std::array<std::unique_ptr<Seat>, kMostSeats> seats;
    int32_t seatCount;
    std::array<const BjHand*, kMostSeats + 1> hands{};
    Tally tally;
};
