#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The little pieces every on-line blackjack record is made of: little-endian numbers and card
// bytes (low four bits rank - 1, high four bits suit + 1, 0 for no card).
class BjWireBytes
{
public:
    static constexpr int32_t kDecks = 6;
    static constexpr int32_t kShoeCards = 52 * kDecks;

    static int32_t ReadI32(std::span<const uint8_t> bytes, size_t at);
    static void WriteI32(std::span<uint8_t> bytes, size_t at, int32_t value);

    static uint8_t CardByte(int32_t rankLessOne, int32_t suit);
    // 11 for an ace, 10 for any rank - 1 of 9 or more, else the rank.
    static int32_t CardValue(uint8_t card);
    // The cards up to the first 0 byte: the first ace counts 11 and the others 1, and 10 comes
    // off once when that passes 21.
    static int32_t Total(std::span<const uint8_t> cards);
    // An ace counted as 11 in Total.
    static bool IsSoft(std::span<const uint8_t> cards);
};
