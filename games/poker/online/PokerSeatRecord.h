#pragma once

#include <array>
#include <cstdint>
#include <span>

// One seat of the on-line poker table as the server and the clients exchange it (80 bytes).
struct PokerSeatRecord
{
    static constexpr size_t kSize = 80;
    static constexpr uint8_t kNoBetKind = 255;
    // The picture a seat takes when its record names none of the characters.
    static constexpr uint8_t kDefaultPicture = 32;
    static constexpr uint8_t kLastPicture = 45;
    static constexpr int32_t kCards = 7;

    // Status.
    static constexpr uint8_t kEmpty = 0;
    static constexpr uint8_t kInHand = 1;
    static constexpr uint8_t kSittingOut = 2;
    static constexpr uint8_t kFolded = 3;

    uint8_t updateMarker = 0;
    int8_t version = 0;
    uint8_t status = kEmpty;
    uint8_t picture = 0;
    uint8_t seat = 0;
    uint8_t toAct = 0;
    uint8_t acted = 0;
    uint8_t caption = 0;
    std::array<char, 16> name{};
    std::array<uint8_t, kCards> cards{};
    std::array<char, 20> prompt{};
    uint8_t cardsDrawn = 0;
    uint8_t drawSound = 0;
    int32_t bank = -1;
    int32_t inPot = -1;
    int32_t lastBet = -1;
    int32_t raise = -1;
    uint8_t lastBetKind = kNoBetKind;
    uint8_t winner = 0;
    uint8_t discardsDone = 0;
    uint8_t show = 0;
    uint8_t partialBank = 0;

    // False, leaving the record alone, when fewer than 80 bytes came. Values no seat can hold
    // are brought into range: the seat number is the caller's to check.
    bool Read(std::span<const uint8_t> bytes);
    void Write(std::span<uint8_t> bytes) const;

    int32_t CardCount() const;
    bool Holds(uint8_t card) const;
};
