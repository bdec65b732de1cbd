#pragma once

#include "games/poker/table/CardByte.h"
#include "games/poker/table/HandSwitches.h"
#include "games/poker/table/HandValue.h"

#include <array>
#include <atomic>
#include <bit>
#include <cstdint>

// Ordinary high hands of five to seven cards, the ace high and low, looked up whole. With at most
// seven cards a flush leaves too few cards of other suits for four of a kind or a full house, so
// a hand is either its flush suit's value or the value of its faces alone.
//
// Every card adds one word to the hand's key: one to its suit's four-bit counter, and its face
// to one of three base-5 numbers of face counts (faces 10-A, 6-9 and 2-5). The first number also
// counts the hand's cards, the second those below face 10, so that the multisets of faces of each
// hand size are numbered densely by three entries of small tables, and a hand's value is one entry
// of the value table. The lookup is inline, so that the common hands are answered with no call and
// no saved registers; the tables are filled once from the evaluator's ranking of suit masks.
class HighHandTable
{
public:
    static constexpr int kSmallest = 5;
    static constexpr int kLargest = 7;

    static bool Serves(const HandSwitches& switches, int count)
    {
        // Callers pass the shared high-hand switches, so the address is tested first.
        const bool highHand =
            &switches == &HandSwitches::HighHand || switches == HandSwitches::HighHand;
        return highHand && count >= kSmallest && count <= kLargest;
    }

    // The tables once they are built; null before.
    static const HighHandTable* Built() { return built.load(std::memory_order_acquire); }
    // Builds the tables; does nothing once they are built.
    [[gnu::noinline]] static void Build();

    // What a hand's cards add up to: the union and the sum of their bits, and their key. A card
    // held twice carries into the next bit, so the sum of the cards' bits differs from their union.
    struct Sums
    {
        uint64_t held = 0;
        uint64_t sum = 0;
        uint64_t key = 0;
    };

    // The sums with count more cards.
    Sums Add(Sums sums, const CardByte* cards, int count) const
    {
        for (int i = 0; i < count; ++i)
        {
            const uint8_t card = cards[i].Value();
            sums.held |= cardBits[card];
            sums.sum += cardBits[card];
            sums.key += cardKeys[card];
        }
        return sums;
    }

    // The value of count (kSmallest to kLargest) cards; what Otherwise gives when they are not
    // distinct cards of the deck. A function rather than a closure, whose address would keep the
    // compiler from jumping to it.
    template <HandValue (*Otherwise)(const CardByte*, int, const HandSwitches&)>
    HandValue Find(const CardByte* cards, int count) const
    {
        uint64_t held = 0;
        uint64_t sum = 0;
        uint64_t key = 0;
        for (int i = 0; i < count; ++i)
        {
            const uint8_t card = cards[i].Value();
            held |= cardBits[card];
            sum += cardBits[card];
            key += cardKeys[card];
        }
        return Find<Otherwise>(held, sum, key, cards, count);
    }

    // As Find, the cards' sums given, so that the sums of cards known before others are tried
    // are added once.
    template <HandValue (*Otherwise)(const CardByte*, int, const HandSwitches&)>
    HandValue Find(const Sums& sums, const CardByte* cards, int count) const
    {
        return Find<Otherwise>(sums.held, sums.sum, sums.key, cards, count);
    }

private:
    template <HandValue (*Otherwise)(const CardByte*, int, const HandSwitches&)>
    HandValue Find(uint64_t held, uint64_t sum, uint64_t key, const CardByte* cards,
                   int count) const
    {
        if (sum != held)
            return Otherwise(cards, count, HandSwitches::HighHand);
        const uint32_t flushOrNoCard = static_cast<uint32_t>(key + kFlushBias) & kFlushOrNoCard;
        if (flushOrNoCard != 0)
        {
            if (flushOrNoCard >> kNoCardShift != 0)
                return Otherwise(cards, count, HandSwitches::HighHand);
            const int suit = std::countr_zero(flushOrNoCard) / 4;
            return flushes[(held >> (16 * suit)) & 0x1FFF];
        }
        const size_t top = static_cast<size_t>(key >> kTopShift & kTopMask);
        const size_t middle = static_cast<size_t>(key >> kMiddleShift & kMiddleMask);
        const size_t bottom = static_cast<size_t>(key >> kBottomShift);
        return values[topBase[top - kSmallest * kTopPatterns] + middleBase[middle] +
                      bottomIndex[bottom]];
    }

    static constexpr int kPartFaces = 4;      // faces 6-9, and faces 2-5; the top part has five
    static constexpr int kTopPatterns = 3125; // 5^5
    static constexpr int kPartPatterns = 625; // 5^4
    static constexpr int kSizes = kLargest - kSmallest + 1;
    // The multisets of five to seven faces, at most four of each.
    static constexpr int kMultisets = 6175 + 18395 + 49205;

    // The key's fields. A byte that is no card of the deck adds one to the no-card count, which
    // the flush test sees with the suit counters.
    static constexpr int kNoCardShift = 16;
    static constexpr int kTopShift = 19;
    static constexpr int kMiddleShift = 34;
    static constexpr int kBottomShift = 47;
    static constexpr uint32_t kTopMask = (1u << (kMiddleShift - kTopShift)) - 1;
    static constexpr uint32_t kMiddleMask = (1u << (kBottomShift - kMiddleShift)) - 1;
    // Three added to each suit counter sets its top bit at five cards or more.
    static constexpr uint32_t kFlushBias = 0x3333;
    static constexpr uint32_t kFlushOrNoCard = 0x8888 | 7u << kNoCardShift;

    HighHandTable();

    void FillCards();
    void FillFaces();
    void FillFlushes();

    static inline std::atomic<const HighHandTable*> built{nullptr};

    std::array<uint64_t, 256> cardBits{};
    std::array<uint64_t, 256> cardKeys{};
    // Indexed by the key's fields: the top part with the hand's size, the middle part with the
    // number of cards below face 10.
    std::array<uint32_t, kSizes * kTopPatterns> topBase{};
    std::array<uint16_t, (kLargest + 1) * kPartPatterns> middleBase{};
    std::array<uint8_t, kPartPatterns> bottomIndex{};
    std::array<HandValue, kMultisets> values{};
    std::array<HandValue, 8192> flushes{};
};
