#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

// One seat of an on-line blackjack table as the server and the clients exchange it: 140 bytes,
// little-endian, read and written field by field. Reading checks every field a peer could use
// as an index or an amount and brings it into range, so that nothing downstream has to.
struct BjSeatRecord
{
    static constexpr size_t kSize = 140;
    static constexpr int32_t kSeats = 4;
    static constexpr int32_t kHands = 4;
    static constexpr int32_t kHandCards = 22;
    static constexpr int32_t kNameSize = 16;
    static constexpr uint8_t kNoHand = 255;
    static constexpr uint8_t kVersion = 1;
    // A peer at this version or above is newer than this program.
    static constexpr uint8_t kOutOfDateVersion = 11;
    static constexpr uint8_t kPictures = 46;
    static constexpr uint8_t kDefaultPicture = 32;
    static constexpr int32_t kMostBank = 2000000000;
    static constexpr uint8_t kLastResult = 7;

    enum HandResult : uint8_t
    {
        kNone,
        kFinished,
        kPush,
        kWin,
        kLoss,
        kBlackjack,
        kBust,
        kSurrender
    };

    uint8_t mark = 0;
    uint8_t version = 0;
    uint8_t present = 0;
    uint8_t picture = 0;
    uint8_t seat = 0;
    uint8_t doIt = 0;
    uint8_t didIt = 0;
    uint8_t inRound = 0;
    std::array<char, kNameSize> name{};
    std::array<std::array<uint8_t, kHandCards>, kHands> hands{};
    std::array<uint8_t, kHands> doubled{};
    std::array<uint8_t, kHands> result{};
    uint8_t currentHand = 0;
    int32_t bet = 0;
    uint8_t insurance = 0;
    int32_t bank = -1;
    uint8_t cents = 255;
    uint8_t serverFlag = 0;

    // A seat number outside 0-3 or a short record gives nothing.
    static std::optional<BjSeatRecord> Read(std::span<const uint8_t> bytes);
    void Write(std::span<uint8_t, kSize> bytes) const;
    std::array<uint8_t, kSize> Bytes() const;

    // Hands that hold a first card; at least one, the hand a deal starts.
    int32_t HandCount() const;
    // The first empty place of a hand, kHandCards when it is full.
    int32_t FirstFreeCard(int32_t hand) const;
    // Two cards of 21 in the only hand.
    bool IsNatural() const;
    // The current hand holds two cards and a free hand lies above it.
    bool CanSplit() const;
    // The first hand above the current one without a first card, kHands when none is free.
    int32_t FreeHandAbove() const;
    // The turn passes from the current hand down to the next one without a result; kNoHand
    // when none is left.
    void MoveToLowerOpenHand();
    void ClearCards();
    // An empty seat's bank: no dollars, no cents.
    void ClearBank();
    void Sanitize();
};
