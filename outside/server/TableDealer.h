#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// The game a server table deals. The hall tells it who sits down and gets up, hands it the game
// records its players send and the passing time; it answers through its table's desk
// (outside/server/TableDesk). Seats are the players' slots.
class TableDealer
{
public:
    // The kinds of a table's records, the same at every game.
    enum Kind : uint8_t
    {
        kSeatRecord = 64,
        kPlay = 66,
        kState = 80,
        kPlayMessage = 81,
        kPlayer = 82,
    };

    virtual ~TableDealer() = default;

    virtual void SeatJoined(int32_t seat, const std::string& user) = 0;
    virtual void SeatLeft(int32_t seat) = 0;
    // A game record of kinds 16-127 from a seated player: its kind and data, the length checked.
    virtual void RecordArrived(int32_t seat, uint8_t kind, std::span<const uint8_t> data) = 0;
    virtual void TimePassed(uint64_t nowMs) = 0;
    // What the table holds against the user's account that the books do not show as taken yet:
    // stakes standing on a layout until the decision escrows them. The bank the user's game
    // shows, and so writes, is the account less this.
    virtual int64_t HeldCents(const std::string& user) const { return 0; }
    // When the dealer next acts by itself (a turn runs out, the next round begins); none while it
    // only waits for its players.
    virtual std::optional<uint64_t> NextDeadline() const = 0;
    // Nothing of anybody's is on the table: no stake, no round in play. Only then may an empty
    // table go.
    virtual bool HoldsNothing() const = 0;
};
