#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// A seat of an on-line craps or roulette table as the server describes it: the player, the bank
// and up to 25 bets, each a slot holding an area (or spot) and its amount. Both tables share the
// first 156 bytes; they differ only in where the buy-in flag sits and whether each slot carries
// the roll's result.
class SlotSeatRecord
{
public:
    static constexpr int32_t kSlots = 25;
    static constexpr uint8_t kFree = 255;
    static constexpr int32_t kNameSize = 16;
    static constexpr int32_t kPictures = 46;
    static constexpr uint8_t kDefaultPicture = 32;
    static constexpr int8_t kNewestVersion = 10;
    static constexpr int8_t kOwnVersion = 1;

    struct Layout
    {
        std::size_t size;
        // Offset of the 25 result bytes; 0 when the table has none.
        std::size_t resultsAt;
        std::size_t partialBankAt;
        // Areas above this index are no place of the table.
        uint8_t lastArea;
        uint8_t lastResult;
    };

    // False when the record is short or names no seat 0-3; indices that name nothing of the
    // table are read as free slots, unknown results as none and unknown pictures as the default.
    bool Read(std::span<const uint8_t> bytes, const Layout& layout);
    std::vector<uint8_t> Write(const Layout& layout) const;

    // The state before the server has spoken: an empty seat with free slots.
    void Clear(int32_t seatNumber);
    // Free slots, amounts and results cleared: a player who left keeps nothing on the table.
    void FreeSlots();
    // -1 when the seat holds no bet there.
    int32_t FindSlot(int32_t area) const;
    int32_t AmountOn(int32_t area) const;
    // A confirmed bet or take-back. The slot's amount never goes below 0: a take-back larger than
    // the slot takes only what it held. Returns the change made, 0 when no slot took it (a
    // take-back of nothing, or a 26th area).
    int32_t ApplyChange(int32_t area, int32_t change);
    bool IsOutOfDate() const { return version > kNewestVersion; }
    bool IsOccupied() const { return occupied != 0; }

    uint8_t changed = 0;
    int8_t version = 0;
    uint8_t occupied = 0;
    uint8_t picture = 0;
    uint8_t seat = 0;
    uint8_t inRound = 0;
    uint8_t done = 0;
    uint8_t present = 0;
    std::array<char, kNameSize> name{};
    int32_t bank = -1;
    std::array<uint8_t, kSlots> areas{};
    std::array<int32_t, kSlots> amounts{};
    std::array<uint8_t, kSlots> results{};
    uint8_t partialBank = 0;
};
