#pragma once

#include "games/paigow/PaigowCode.h"

#include <array>
#include <cstdint>

// The expert's working record of seven cards: the cards in its own sort order, a table of
// ranks, the suits, and the straights, flushes and sets they hold. Rebuilt by every Analyse;
// the house way and the ranking read positions in this exact order.
class PaigowHandAnalysis
{
public:
    static constexpr int32_t kCards = 7;
    static constexpr int32_t kLowAce = 1;
    static constexpr int32_t kMaxRankPositions = 5;

    struct Row
    {
        int32_t count = 0;
        std::array<bool, 4> suits{};
        bool joker = false;
        std::array<int32_t, kMaxRankPositions> positions{-1, -1, -1, -1, -1};
    };

    // A run of ranks from `low` upward; the ace may stand as 1 or 14. Length 0 is none.
    struct Straight
    {
        std::array<int32_t, kCards> ranks{};
        int32_t length = 0;
        int32_t low = 0;
        // The rank the joker stands for; 0 when it stands for none.
        int32_t jokerRank = 0;

        int32_t Top() const { return low + length - 1; }
        // The n-th rank from the bottom, 1 the lowest.
        int32_t RankFromBottom(int32_t n) const { return low + n - 1; }
        bool HoldsRank(int32_t rank) const { return length > 0 && rank >= low && rank <= Top(); }
        void Set(int32_t newLength, int32_t newLow, int32_t newJokerRank);
    };

    void Analyse(const PaigowCode* codes);

    int32_t Value(int32_t position) const { return PaigowCodeValue(cards[position]); }
    int32_t Suit(int32_t position) const { return PaigowCodeSuit(cards[position]); }
    bool IsJoker(int32_t position) const { return cards[position] == kPaigowJoker; }
    // How many of the seven have this value (the joker among the aces).
    int32_t CountOf(int32_t value) const { return rows[value].count; }
    bool HasAlternative() const { return alternative.length > 0; }

    std::array<PaigowCode, kCards> cards{};
    std::array<Row, 15> rows{};
    std::array<int16_t, 4> suitCounts{};
    bool joker = false;
    bool realAce = false;
    bool naturalFlush = false;
    bool jokerFlush = false;
    bool anyFlush = false;
    bool naturalStraight = false;
    bool jokerStraight = false;
    bool anyStraight = false;
    bool naturalStraightFlush = false;
    bool jokerStraightFlush = false;
    bool anyStraightFlush = false;
    int32_t fourOfAKind = 0;
    int32_t threeOfAKind = 0;
    int32_t secondThreeOfAKind = 0;
    int32_t firstPair = 0;
    int32_t secondPair = 0;
    int32_t thirdPair = 0;
    int32_t flushSuit = -1;
    int32_t flushCount = 0;
    Straight straight;
    Straight alternative;
    Straight straightFlush;

private:
    void Sort(const PaigowCode* codes);
    void FillRows();
    void FindFlush();
    void FindNaturalStraight();
    void FindJokerStraight();
    void FindNaturalStraightFlush();
    void FindJokerStraightFlush();
    void FindSets();
    // Whether a card other than the joker holds the rank (1 and 14 both the ace).
    bool HasNatural(int32_t rank) const;
    bool HasSuited(int32_t rank) const;
    // Adds the joker to a run found without it; `present` tells which ranks the run may take in.
    template <typename Present> void ExtendWithJoker(Straight& run, Present present) const;
};
