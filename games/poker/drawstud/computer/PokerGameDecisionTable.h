/*
 * Adapts a PokerGame to the DrawDecisionTable interface, so that draw deciders need not depend on
 * the game class.
 */
#pragma once

#include "games/poker/drawstud/computer/DrawDecisionTable.h"

// A forward declaration is enough because the class holds just a reference.
class PokerGame;

// The off-line table as the draw deciders read it.
class PokerGameDecisionTable : public DrawDecisionTable
{
public:
    explicit PokerGameDecisionTable(PokerGame& game) : game(game) {}

    int32_t GetCurrentSeat() const override;
    PokerSeatMind* GetSeat(int32_t chair) const override;
    const PokerPot& GetPot() const override;
    int32_t IsHomeGame() const override;
    int32_t GetEarlyBet() const override;
    int32_t InTournament() const override;

private:
    // Not owned: the game must outlive this object.
    PokerGame& game;
};
