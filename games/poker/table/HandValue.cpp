/*
 * Maps a hand's category byte to its display text by searching a constant table.
 */
#include "games/poker/table/HandValue.h"

const char* HandValue::CategoryName(uint8_t category)
{
    struct Name
    {
        uint8_t category;
        const char* text;
    };
    static constexpr Name names[] = {
        {HighCard, "High Card"},
        {Pair, "Pair"},
        {FourFlush, "Four Flush"},
        {TwoPair, "Two Pair"},
        {ThreeOfAKind, "3 of a Kind"},
        {Straight, "Straight"},
        {Dog, "Dog"},
        {Tiger, "Tiger"},
        {Flush, "Flush"},
        {FullHouse, "Full House"},
        {FourOfAKind, "4 of a Kind"},
        {StraightFlush, "Straight Flush"},
        {RoyalFlush, "Royal Flush"},
        {DogFlush, "Dog Flush"},
        {TigerFlush, "Tiger Flush"},
        {FiveOfAKind, "5 of a Kind"},
    };
    // The whole byte must match, top face included: 0xC0 gives Straight Flush and 0xCE, the same
    // category with face 14, Royal Flush, but 0x2E, a Pair with face 14, matches no entry.
    for (const Name& name : names)
        if (name.category == category)
            return name.text;
    return "";
}
