#pragma once

#include "games/poker/table/CardByte.h"

#include <compare>
#include <cstdint>

// The value of a poker hand: a first byte of category (high nibble) and top face (low nibble),
// then a word of four more faces, four bits each. Values order by the first byte, then by the
// word; the greater value is the better high hand and the smaller the better low hand. Both
// parts are kept packed in one number so that a comparison is one integer comparison.
class HandValue
{
public:
    static constexpr uint8_t HighCard = 0x10;
    static constexpr uint8_t Pair = 0x20;
    static constexpr uint8_t FourFlush = 0x30;
    static constexpr uint8_t TwoPair = 0x40;
    static constexpr uint8_t ThreeOfAKind = 0x50;
    static constexpr uint8_t Straight = 0x60;
    static constexpr uint8_t Dog = 0x70;
    static constexpr uint8_t Tiger = 0x80;
    static constexpr uint8_t Flush = 0x90;
    static constexpr uint8_t FullHouse = 0xA0;
    static constexpr uint8_t FourOfAKind = 0xB0;
    static constexpr uint8_t StraightFlush = 0xC0;
    static constexpr uint8_t RoyalFlush = 0xCE;
    static constexpr uint8_t DogFlush = 0xD0;
    static constexpr uint8_t TigerFlush = 0xE0;
    static constexpr uint8_t FiveOfAKind = 0xF0;

    constexpr HandValue() = default;
    constexpr HandValue(uint8_t firstByte, uint16_t rankWord) : packed(firstByte << 16 | rankWord)
    {
    }
    static constexpr HandValue FromPacked(uint32_t packed);

    // The lowest high hand (High Card, every face 0) and the worst low hand (5 of a Kind, top 14).
    static constexpr HandValue LowestHigh() { return HandValue(HighCard, 0); }
    static constexpr HandValue WorstLow() { return HandValue(FiveOfAKind + 14, 0); }

    // First byte = category + top face; each further face keeps its low four bits.
    constexpr HandValue& Set(uint8_t category, uint8_t top, uint8_t second, uint8_t third,
                             uint8_t fourth, uint8_t fifth);

    constexpr CardByte GetFirstByte() const { return static_cast<uint8_t>(packed >> 16); }
    constexpr uint8_t GetCategory() const { return GetFirstByte().GetSuit(); }
    constexpr uint8_t GetTopRank() const { return GetFirstByte().GetRank(); }
    constexpr uint16_t GetRankWord() const { return static_cast<uint16_t>(packed); }
    constexpr uint8_t GetSecondRank() const { return (packed >> 12) & 0x0F; }
    constexpr uint8_t GetThirdRank() const { return (packed >> 8) & 0x0F; }
    constexpr uint8_t GetFourthRank() const { return (packed >> 4) & 0x0F; }
    constexpr uint8_t GetFifthRank() const { return packed & 0x0F; }
    constexpr uint32_t Packed() const { return packed; }

    constexpr bool Equals(HandValue other) const { return packed == other.packed; }
    constexpr bool NotEquals(HandValue other) const { return packed != other.packed; }
    constexpr bool Greater(HandValue other) const { return packed > other.packed; }
    constexpr bool Less(HandValue other) const { return packed < other.packed; }
    constexpr bool GreaterOrEqual(HandValue other) const { return packed >= other.packed; }
    constexpr bool LessOrEqual(HandValue other) const { return packed <= other.packed; }
    friend constexpr auto operator<=>(HandValue, HandValue) = default;

    // The name a seat shows for a category byte; "" for a byte that is no category.
    static const char* CategoryName(uint8_t category);

private:
    uint32_t packed = 0;
};

constexpr HandValue HandValue::FromPacked(uint32_t packed)
{
    return HandValue(static_cast<uint8_t>(packed >> 16), static_cast<uint16_t>(packed));
}

constexpr HandValue& HandValue::Set(uint8_t category, uint8_t top, uint8_t second, uint8_t third,
                                    uint8_t fourth, uint8_t fifth)
{
    const uint8_t first = static_cast<uint8_t>(category + top);
    const uint16_t word = static_cast<uint16_t>((second & 0x0F) << 12 | (third & 0x0F) << 8 |
                                                (fourth & 0x0F) << 4 | (fifth & 0x0F));
    packed = first << 16 | word;
    return *this;
}
