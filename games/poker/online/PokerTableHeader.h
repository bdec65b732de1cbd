#pragma once

#include <array>
#include <cstdint>
#include <span>

// The table-wide part of the on-line poker table state (80 bytes).
struct PokerTableHeader
{
    static constexpr size_t kSize = 80;
    static constexpr uint8_t kNone = 255;
    static constexpr int32_t kDeckSize = 52;

    // Phases.
    static constexpr uint8_t kNoPhase = 0;
    static constexpr uint8_t kAnte = 1;
    static constexpr uint8_t kDealing = 2;
    static constexpr uint8_t kBetting = 3;
    static constexpr uint8_t kDiscarding = 4;

    int32_t playCode = 0;
    uint8_t tableCode = kNone;
    uint8_t phase = kNoPhase;
    uint8_t reserved6 = 0;
    int32_t ante = 0;
    int32_t pot = 0;
    int32_t toMatch = -1;
    int32_t roundBet = -1;
    uint8_t seatToAct = kNone;
    uint8_t dealer = kNone;
    uint8_t deckIndex = kNone;
    std::array<uint8_t, kDeckSize> deck{};

    // False when fewer than 80 bytes came. A seat or a deck index out of range reads as none.
    bool Read(std::span<const uint8_t> bytes);
    void Write(std::span<uint8_t> bytes) const;
};
