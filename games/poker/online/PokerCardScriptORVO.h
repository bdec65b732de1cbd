#pragma once

#include "engine/kel/kelScript.h"

#include <cstdint>
#include <vector>

// A card script of the on-line table: the cards a server record named fly to their seats one
// at a time while the table holds later records back. The flights are fixed when the script
// starts, so it always ends, whatever the record held.
class PokerCardScriptORVO : public kelScript
{
public:
    struct Flight
    {
        int32_t seat;
        // The card's slot in the seat's record.
        int32_t slot;
    };

    void ChangeState(int32_t newState) override;
    // The dealer's pause after the sound that started the script, before the first card flies.
    void SetStartPause(int32_t ticks) { startPause = ticks; }

    const std::vector<Flight>& GetFlights() const { return flights; }

protected:
    enum State : int32_t
    {
        kStart = 0,
        kFly = 1,
        kLanded = 2,
    };

    // Each seat in the hand, from the dealer's left round to the dealer.
    static std::vector<int32_t> SeatsFromDealersLeft();
    // Lays out the seat's cards after one of them landed: sorted at the draw tables.
    virtual void Landed(int32_t seat);

    std::vector<Flight> flights;

private:
    void Finish();

    size_t next = 0;
    int32_t startPause = 0;
};
