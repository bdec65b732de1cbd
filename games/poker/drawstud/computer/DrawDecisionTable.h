#pragma once

#include <cstdint>

class PokerSeatMind;
class PokerPot;

// What the draw deciders read of a table: the seat to decide for, the seats, the pot and two
// rules. The off-line table and the on-line one each answer it over their own model.
class DrawDecisionTable
{
public:
    virtual ~DrawDecisionTable() = default;

    // Chair 0 to 7 of the seat to decide for.
    virtual int32_t GetCurrentSeat() const = 0;
    // Null for a chair without a seat.
    virtual PokerSeatMind* GetSeat(int32_t chair) const = 0;
    virtual const PokerPot& GetPot() const = 0;
    virtual int32_t IsHomeGame() const = 0;
    // The early rounds' fixed bet in units.
    virtual int32_t GetEarlyBet() const = 0;
    virtual int32_t InTournament() const = 0;
};
