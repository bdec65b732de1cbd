#pragma once

#include "games/poker/online/PokerTableMirror.h"
#include "tools/netbot/SeatBot.h"

#include <cstdint>
#include <random>
#include <span>
#include <vector>

// One seat of an on-line poker table played by a seeded policy through the client's own mirror
// of the table: it antes, checks or calls, at times opens, raises or folds, and draws a few
// cards, answering only what the mirror says the local player is asked. A hostile one also
// sends, now and then, what no client should: bets out of turn, over its bank or the limit, a
// raise the round no longer takes, six discards or cards it does not hold, unknown codes, records
// of the wrong size, a spoofed seat record.
class PokerSeatBot : public SeatBot
{
public:
    PokerSeatBot(uint32_t seed, uint8_t tableCode, bool hostile = false)
        : random(seed), tableCode(tableCode), hostile(hostile)
    {
    }

    void SetOwnSeat(int32_t seat) override { mirror.SetOwnSeat(seat); }
    // The seat record the client sends when it sits down, its bank not yet known.
    std::vector<uint8_t> SeatRecord() override;
    std::vector<std::vector<uint8_t>> Hear(std::span<const uint8_t> record) override;
    // One server record of kind 80 to 82; the wire records the bot answers with.
    std::vector<std::vector<uint8_t>> Hear(uint8_t kind, std::span<const uint8_t> data);
    int32_t Showdowns() const override { return showdowns; }
    int32_t Mismatches() const override { return dropped; }
    int32_t AllIns() const override { return allIns; }
    int32_t SidePots() const override { return sidePots; }

    const PokerTableMirror& Mirror() const { return mirror; }
    int32_t Dropped() const { return dropped; }
    // The bank of the last showdown the bot saw, -1 before one.
    int32_t LastBank() const { return lastBank; }

private:
    std::vector<uint8_t> Answer();
    std::vector<uint8_t> Bet(const PokerDialogRequest& request);
    std::vector<uint8_t> Junk();
    std::vector<uint8_t> BetNotAllowed() const;
    std::vector<uint8_t> PlayRecord(const PokerPlayMessage& message) const;
    void CountAllIns();

    PokerTableMirror mirror;
    std::mt19937 random;
    uint8_t tableCode;
    bool hostile;
    int32_t showdowns = 0;
    int32_t dropped = 0;
    int32_t lastBank = -1;
    int32_t allIns = 0;
    int32_t sidePots = 0;
};
