#pragma once

#include <cstdint>

class PokerGame;
class PokerPlayer;

// The least hand any family plays until its own deal and hand flow exist: the seats that can
// pay a unit are dealt in, the button moves, antes go through the pot, every seat gets its
// family's cards, one round of checks and calls, and the best high hand takes the pot.
class PokerLeastHand
{
public:
    // Cards each of `dealtIn` seats gets (no more than the deck holds for all of them), and the
    // board's.
    static int32_t HoleCards(const PokerGame& game, int32_t dealtIn);
    static int32_t BoardCards(const PokerGame& game);

    // The deal; the seats dealt in, 0 when fewer than two could pay.
    static int32_t Deal(PokerGame& game);
    // The betting round, the showdown and the payments.
    static void Play(PokerGame& game);

private:
    static void TakeAntes(PokerGame& game, int32_t dealtIn);
    static void BettingRound(PokerGame& game);
    static void Showdown(PokerGame& game);
    static PokerPlayer* SeatOfHand(const PokerGame& game, int32_t handIndex);
    // The pot's answer after a payment; units the pot gives back go to their seat.
    static int32_t Settle(PokerGame& game, int32_t result);
};
