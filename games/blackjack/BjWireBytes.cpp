/*
 * Packs and unpacks the numbers and card bytes of blackjack records and scores rows of cards, with
 * Total and IsSoft both reading one shared count so that they cannot disagree.
 */
#include "games/blackjack/BjWireBytes.h"

int32_t BjWireBytes::ReadI32(std::span<const uint8_t> bytes, size_t at)
{
    // Widening before the shift keeps a byte of 0x80 or more out of the sign bit of a plain int.
    const uint32_t value = uint32_t{bytes[at]} | uint32_t{bytes[at + 1]} << 8 |
                           uint32_t{bytes[at + 2]} << 16 | uint32_t{bytes[at + 3]} << 24;
    return static_cast<int32_t>(value);
}

void BjWireBytes::WriteI32(std::span<uint8_t> bytes, size_t at, int32_t value)
{
    const auto bits = static_cast<uint32_t>(value);
    for (size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(bits >> (8 * i));
}

uint8_t BjWireBytes::CardByte(int32_t rankLessOne, int32_t suit)
{
    return static_cast<uint8_t>((suit + 1) << 4 | rankLessOne);
}

int32_t BjWireBytes::CardValue(uint8_t card)
{
    const int32_t rankLessOne = card & 0x0F;
    if (rankLessOne == 0)
        return 11;
    return rankLessOne >= 9 ? 10 : rankLessOne + 1;
}

namespace
{
struct Count
{
    int32_t total = 0;
    bool aceAsEleven = false;
};

Count CountCards(std::span<const uint8_t> cards)
{
    Count count;
    for (uint8_t card : cards)
    {
        if (card == 0)
            break;
        const int32_t value = BjWireBytes::CardValue(card);
        const bool firstAce = value == 11 && !count.aceAsEleven;
        count.total += value == 11 && !firstAce ? 1 : value;
        count.aceAsEleven = count.aceAsEleven || firstAce;
    }
    // With one ace at most counted as 11, a single step back is enough: ace, ace, king makes 11 +
    // 1 + 10 = 22, then 12.
    if (count.total > 21 && count.aceAsEleven)
    {
        count.total -= 10;
        count.aceAsEleven = false;
    }
    return count;
}
} // namespace

int32_t BjWireBytes::Total(std::span<const uint8_t> cards)
{
    return CountCards(cards).total;
}

bool BjWireBytes::IsSoft(std::span<const uint8_t> cards)
{
    return CountCards(cards).aceAsEleven;
}
