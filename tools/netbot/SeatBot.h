#pragma once

#include <cstdint>
#include <span>
#include <vector>

// A bot in one seat of an on-line table, as a load run drives it over the network: it sits down
// with its seat record, hears the server's wire records and answers them.
class SeatBot
{
public:
    virtual ~SeatBot() = default;

    virtual void SetOwnSeat(int32_t seat) = 0;
    // The seat record that sits the bot down, as a wire record.
    virtual std::vector<uint8_t> SeatRecord() = 0;
    // A wire record of the server's; the wire records the bot answers with.
    virtual std::vector<std::vector<uint8_t>> Hear(std::span<const uint8_t> record) = 0;
    virtual int32_t Showdowns() const = 0;
    // Showdowns or records that disagreed with the bot's own copy of the table.
    virtual int32_t Mismatches() const = 0;
    // Showdowns the bot saw with a player all in, and those where that left a side pot.
    virtual int32_t AllIns() const { return 0; }
    virtual int32_t SidePots() const { return 0; }
};
