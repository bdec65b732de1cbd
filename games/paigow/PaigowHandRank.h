#pragma once

#include <array>
#include <cstdint>

// A two-card or five-card hand made comparable: its class, the ranks that lead it, and the
// card values from high to low (-1 where unused).
struct PaigowHandRank
{
    enum Class : int8_t
    {
        kHighCard = 1,
        kPair = 2,
        kTwoPair = 3,
        kThreeOfAKind = 4,
        kStraight = 5,
        kFlush = 6,
        kFullHouse = 7,
        kFourOfAKind = 8,
        kStraightFlush = 9,
        kFiveAces = 10,
    };

    int8_t handClass = kHighCard;
    // The pair, the higher pair, the set, or the straight's top rank.
    int8_t lead = -1;
    // The lower pair of two pair.
    int8_t second = -1;
    std::array<int8_t, 5> values{-1, -1, -1, -1, -1};

    bool operator==(const PaigowHandRank&) const = default;
};
