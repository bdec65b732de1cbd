#pragma once

#include "engine/kel/kelScript.h"

#include <cstdint>

class PokerGame;
class PokerPlayer;

// The start of every board-card hand under the poker room's script: who is dealt in, the
// dealer's move, the shuffle, a home game's antes, the hole cards one at a time round the table
// and, for Cincinnati and Criss Cross, the face-down board. Each card waits for its flight.
class DealHoldemScript : public kelScript
{
public:
    static constexpr int32_t kShuffleSound = 100000;

    void ChangeState(int32_t newState) override;

    // Hole cards of a game kind, and the board this script deals face down.
    static int32_t HoleCards(int32_t kind);
    static int32_t HiddenBoardCards(int32_t kind);
    // The dealer position of the game's form moves on to the next seat dealt in, and the
    // button follows it. Dealer's Choice moves nothing here.
    static void MoveDealer(PokerGame& game);

private:
    void SeatTheHand(PokerGame& game);
    void PayAnte(PokerGame& game);
    void NextAnte(PokerGame& game);
    void DealHoleCard(PokerGame& game);
    void DealHiddenBoardCard(PokerGame& game);
    void End(PokerGame& game);
    // The current seat steps from the dealer to the first seat dealt in.
    static void FirstSeatAfterDealer(PokerGame& game);
    static void StepToDealtSeat(PokerGame& game);
    static PokerPlayer* Current(const PokerGame& game);
    // Waits for a card flight or a sound, which enters `state` when it ends.
    void WaitFor(int32_t state) { SetNextState(state); }
    void Next(int32_t state, int32_t ticks = 0)
    {
        SetNextState(state);
        SetTicks(ticks);
    }

    int32_t dealtThisPass = 0;
};
