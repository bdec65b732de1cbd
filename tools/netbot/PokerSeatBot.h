#pragma once

#include "games/poker/online/PokerTableMirror.h"

#include <cstdint>
#include <random>
#include <span>
#include <vector>

// One seat of an on-line poker table played by a seeded policy through the client's own mirror
// of the table: it antes, checks or calls, at times opens, raises or folds, and draws a few
// cards, answering only what the mirror says the local player is asked.
class PokerSeatBot
{
public:
    explicit PokerSeatBot(uint32_t seed) : random(seed) {}

    void SetSeat(int32_t seat) { mirror.SetOwnSeat(seat); }
    // The seat record the client sends when it sits down.
    std::vector<uint8_t> SeatRecord(uint8_t tableCode, int32_t bank) const;
    // One server record of kind 80 to 82; the wire records the bot answers with.
    std::vector<std::vector<uint8_t>> Hear(uint8_t kind, std::span<const uint8_t> data);

    const PokerTableMirror& Mirror() const { return mirror; }
    int32_t Showdowns() const { return showdowns; }
    int32_t Dropped() const { return dropped; }
    // The bank of the last showdown the bot saw, -1 before one.
    int32_t LastBank() const { return lastBank; }

private:
    std::vector<uint8_t> Answer();
    std::vector<uint8_t> Bet(const PokerDialogRequest& request);

    PokerTableMirror mirror;
    std::mt19937 random;
    int32_t showdowns = 0;
    int32_t dropped = 0;
    int32_t lastBank = -1;
};
