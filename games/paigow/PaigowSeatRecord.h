#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// A seat of an on-line pai gow table as the server describes it: 52 bytes on the wire.
struct PaigowSeatRecord
{
    static constexpr std::size_t kSize = 52;
    static constexpr int8_t kNoCard = -1;

    // False when short or naming no seat 0-3; card codes of no card read as none.
    bool Read(std::span<const uint8_t> bytes);
    std::vector<uint8_t> Write() const;
    // Cards, low hand, bet and results gone: the state between rounds.
    void ClearRound();
    bool HoldsCard(int8_t code) const;

    uint8_t update = 0;
    int8_t version = 0;
    uint8_t occupied = 0;
    uint8_t picture = 0;
    uint8_t seat = 0;
    uint8_t inRound = 0;
    uint8_t acted = 0;
    uint8_t step = 0;
    std::array<char, 16> name{};
    std::array<int8_t, 7> cards{-1, -1, -1, -1, -1, -1, -1};
    int32_t bank = -1;
    int8_t cents = -1;
    int32_t bet = -1;
    uint8_t wonHigh = 0;
    uint8_t wonLow = 0;
    std::array<int8_t, 2> lowHand{-1, -1};
    uint8_t partialBank = 0;
};
