#pragma once

#include <cstdint>
#include <string>

// The blackjack totals of a run of cards, from their values (ace 11, ten to king 10, two to nine
// their rank): the soft total counts the first ace as 11 and any further one as 1, so it may pass
// 21; the hard total counts every ace as 1.
class BjTotal
{
public:
    static constexpr int32_t kAceValue = 11;
    static constexpr int32_t kBlackjack = 21;

    // A card's value from its rank: 1 or 14 an ace, 11 to 13 the faces.
    static int32_t ValueOfRank(int32_t rank);

    void Add(int32_t value);

    int32_t GetSoft() const { return soft; }
    int32_t GetHard() const { return hard; }
    // The soft total while it is 21 or less, else the hard total.
    int32_t GetBest() const { return soft <= kBlackjack ? soft : hard; }
    // An ace still counts 11 without passing 21.
    bool IsSoft() const { return soft != hard && soft <= kBlackjack; }
    // "17/7" while an ace counts both ways, else the hard total alone.
    std::string Label() const;

private:
    int32_t soft = 0;
    int32_t hard = 0;
};
