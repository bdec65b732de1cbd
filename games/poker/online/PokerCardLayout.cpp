/*
 * Orders a seat's cards by rank and suit nibble, and works out position, drawing priority and
 * facing for one card at a time. It keeps no state: the results depend on the arguments alone.
 */
#include "games/poker/online/PokerCardLayout.h"

#include <algorithm>

namespace
{
constexpr int32_t kAce = 12;

int32_t SortValue(uint8_t card, bool aceLow)
{
    const int32_t rank = card & 0x0F;
    if (!aceLow)
        return rank;
    // Subtracting reverses the ranks: king 11 gives 244 and deuce 0 gives 255, while the ace
    // counts as -1 and gives 256, so it sorts last.
    return 255 - (rank == kAce ? -1 : rank);
}

int32_t SuitKey(uint8_t card, bool aceLow)
{
    const int32_t suit = card >> 4;
    return aceLow ? 255 - suit : suit;
}

bool IsStudHoleCard(int32_t i)
{
    return i <= 1 || i >= 6;
}
} // namespace

void PokerCardLayout::Sort(std::span<uint8_t> cards, bool aceLow)
{
    std::stable_sort(cards.begin(), cards.end(),
                     [aceLow](uint8_t a, uint8_t b)
                     {
                         const int32_t valueA = SortValue(a, aceLow);
                         const int32_t valueB = SortValue(b, aceLow);
                         if (valueA != valueB)
                             return valueA < valueB;
                         return SuitKey(a, aceLow) < SuitKey(b, aceLow);
                     });
}

PokerCardLayout::Place PokerCardLayout::Stud(int32_t i, int32_t count, int32_t x, int32_t y,
                                             bool showAll)
{
    const bool hole = IsStudHoleCard(i);
    // The last card gets priority 103 whatever the count; seven cards run from 97 to 103.
    return {x + kStep * i, y, i - count + 104, showAll || !hole, showAll && i <= 6 && hole};
}

PokerCardLayout::Place PokerCardLayout::Holdem(int32_t i, int32_t count, int32_t x, int32_t y,
                                               bool showAll)
{
    const bool hole = i < 2;
    const int32_t priority = i - count + 104;
    if (hole)
        return {x + kStep * i, y, priority, showAll, false};
    // The index still counts the two hole cards, so the first board card, i = 2, lies at x = 179 +
    // 26 = 205.
    return {kBoardX + kStep * i, kBoardY, priority, true, false};
}
