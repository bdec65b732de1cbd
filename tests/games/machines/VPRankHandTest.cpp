#include "games/machines/VPBestHandAI.h"
#include "tests/games/machines/VPTestCards.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace
{
// ---- An independent evaluator: plain poker patterns, each wild card tried as every card ----

enum Pattern
{
    kHighCard,
    kPair,
    kTwoPair,
    kTrips,
    kStraight,
    kFlush,
    kFullHouse,
    kQuads,
    kStraightFlush,
    kRoyal,
    kFive,
};

struct Natural
{
    Pattern pattern;
    int32_t rank; // of the quads or the lowest pair
};

Natural Classify(const std::array<int32_t, 5>& ranks, bool flush)
{
    std::array<int32_t, 15> counts{};
    for (int32_t rank : ranks)
        ++counts[rank];
    std::vector<int32_t> groups;
    int32_t quadRank = 0;
    int32_t pairRank = 0;
    for (int32_t rank = 2; rank <= 14; ++rank)
    {
        if (counts[rank] > 0)
            groups.push_back(counts[rank]);
        if (counts[rank] == 4)
            quadRank = rank;
        if (counts[rank] == 2 && pairRank == 0)
            pairRank = rank;
    }
    std::sort(groups.rbegin(), groups.rend());
    const int32_t low = *std::min_element(ranks.begin(), ranks.end());
    const int32_t high = *std::max_element(ranks.begin(), ranks.end());
    const bool distinct = groups.size() == 5;
    const bool wheel = distinct && high == 14 && counts[2] && counts[3] && counts[4] && counts[5];
    const bool straight = distinct && (high - low == 4 || wheel);
    if (groups[0] == 5)
        return {kFive, ranks[0]};
    if (straight && flush)
        return {low == 10 ? kRoyal : kStraightFlush, 0};
    if (groups[0] == 4)
        return {kQuads, quadRank};
    if (groups[0] == 3 && groups[1] == 2)
        return {kFullHouse, 0};
    if (flush)
        return {kFlush, 0};
    if (straight)
        return {kStraight, 0};
    if (groups[0] == 3)
        return {kTrips, 0};
    if (groups[0] == 2 && groups[1] == 2)
        return {kTwoPair, 0};
    return {groups[0] == 2 ? kPair : kHighCard, pairRank};
}

// The category of a hand whose wild cards have been given values; `wild` says whether any
// wild card took part.
HandCategory CategoryOf(MachineKind kind, Natural hand, bool wild)
{
    switch (VPKinds::GroupOf(kind))
    {
        case VPKinds::Group::JacksOrBetter:
        case VPKinds::Group::TensOrBetter:
        {
            constexpr std::array<HandCategory, 11> byPattern = {-1, 8, 7, 6, 5, 4, 3, 2, 1, 0, -1};
            const int32_t lowest = VPKinds::GroupOf(kind) == VPKinds::Group::TensOrBetter ? 10 : 11;
            if (hand.pattern == kPair && hand.rank < lowest)
                return -1;
            return byPattern[hand.pattern];
        }
        case VPKinds::Group::Bonus:
        {
            constexpr std::array<HandCategory, 11> byPattern = {-1, 10, 9, 8, 7, 6, 5, 4, 1, 0, -1};
            if (hand.pattern == kQuads)
                return hand.rank == 14 ? 2 : hand.rank >= 11 ? 3 : 4;
            if (hand.pattern == kPair && hand.rank < 11)
                return -1;
            return byPattern[hand.pattern];
        }
        case VPKinds::Group::DeucesWild:
        {
            constexpr std::array<HandCategory, 11> byPattern = {-1, -1, -1, 9, 8, 7, 6, 5, 4, 2, 3};
            return hand.pattern == kRoyal && !wild ? 0 : byPattern[hand.pattern];
        }
        case VPKinds::Group::Joker:
        {
            constexpr std::array<HandCategory, 11> byPattern = {-1, -1, 9, 8, 7, 6, 5, 4, 3, 2, 1};
            if (hand.pattern == kRoyal && !wild)
                return 0;
            if (hand.pattern == kPair)
                return kind == 8 && hand.rank >= 13 ? 10 : -1;
            return byPattern[hand.pattern];
        }
        case VPKinds::Group::DeucesAndJoker:
        {
            constexpr std::array<HandCategory, 11> byPattern = {-1, -1, -1, 10, 9, 8,
                                                                7,  6,  5,  3,  4};
            return hand.pattern == kRoyal && !wild ? 1 : byPattern[hand.pattern];
        }
    }
    return -1;
}

int32_t Better(int32_t a, int32_t b)
{
    if (a < 0)
        return b;
    return b < 0 ? a : std::min(a, b);
}

// The best category over every value of the wild cards. A wild card can be any card, a copy of
// one in the hand included; when the natural cards share one suit the wild cards take that suit
// too, since a flush only ever adds better patterns.
HandCategory BruteForce(MachineKind kind, const std::vector<VPHandCards::Card>& cards)
{
    std::array<int32_t, 5> ranks{};
    int32_t naturals = 0;
    int32_t deuces = 0;
    bool joker = false;
    int32_t suit = -1;
    bool flush = true;
    for (const VPHandCards::Card& card : cards)
    {
        if (card.rank == 20)
        {
            joker = true;
            continue;
        }
        if (card.rank == 2 && VPKinds::DeucesAreWild(kind))
        {
            ++deuces;
            continue;
        }
        flush = flush && (suit < 0 || card.suit == suit);
        suit = card.suit;
        ranks[naturals++] = card.rank;
    }
    const int32_t wilds = 5 - naturals;
    if (VPKinds::GroupOf(kind) == VPKinds::Group::DeucesAndJoker && deuces == 4)
        return joker ? 0 : 2;
    if (VPKinds::GroupOf(kind) == VPKinds::Group::DeucesWild && deuces == 4)
        return 1;
    HandCategory best = -1;
    // Wild values as a non-decreasing run of ranks: their order does not matter.
    std::array<int32_t, 5> values{};
    auto tryValues = [&](auto&& self, int32_t at, int32_t from) -> void
    {
        if (at == 5)
        {
            best = Better(best, CategoryOf(kind, Classify(values, flush), wilds > 0));
            return;
        }
        for (int32_t rank = from; rank <= 14; ++rank)
        {
            values[at] = rank;
            self(self, at + 1, rank);
        }
    };
    std::copy(ranks.begin(), ranks.begin() + naturals, values.begin());
    tryValues(tryValues, naturals, 2);
    return best;
}

// The brute force depends only on the natural ranks, whether they share a suit and which wild
// cards there are; results are kept by that key, since trying every value is slow.
uint32_t KeyOf(MachineKind kind, const std::vector<VPHandCards::Card>& cards)
{
    std::array<int32_t, 5> ranks{};
    int32_t naturals = 0;
    uint32_t wilds = 0;
    int32_t suit = -1;
    uint32_t flush = 1;
    for (const VPHandCards::Card& card : cards)
    {
        const bool deuce = card.rank == 2 && VPKinds::DeucesAreWild(kind);
        if (card.rank == 20 || deuce)
        {
            wilds += card.rank == 20 ? 8 : 1;
            continue;
        }
        flush &= suit < 0 || card.suit == suit ? 1 : 0;
        suit = card.suit;
        ranks[naturals++] = card.rank;
    }
    // Unused places stay 0 and sort first, adding nothing to the key.
    std::sort(ranks.begin(), ranks.end());
    uint32_t key = 0;
    for (int32_t rank : ranks)
        key = key * 16 + static_cast<uint32_t>(rank);
    return (key << 5) | (wilds << 1) | flush;
}

class VPRankEveryHand : public testing::TestWithParam<MachineKind>
{
};

TEST_P(VPRankEveryHand, AgreesWithTryingEveryValueOfTheWildCards)
{
    const MachineKind kind = GetParam();
    std::vector<int8_t> known(size_t{1} << 25, -2);
    VPBestHandAI judge;
    int32_t mismatches = 0;
    ForEveryHand(kind,
                 [&](const std::vector<VPHandCards::Card>& cards)
                 {
                     int8_t& expected = known[KeyOf(kind, cards)];
                     if (expected == -2)
                         expected = static_cast<int8_t>(BruteForce(kind, cards));
                     const VPHandCards hand = VPHandCards::Sorted(cards.data(), 5);
                     const HandCategory got = judge.RankHand(kind, hand);
                     if (got != expected && ++mismatches <= 5)
                     {
                         std::string text;
                         for (const VPHandCards::Card& card : cards)
                             text += VPCardName(card) + " ";
                         ADD_FAILURE()
                             << text << "ranked " << got << ", expected " << int32_t{expected};
                     }
                 });
    EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, VPRankEveryHand, testing::Range(0, VPKinds::kKinds));

TEST(VPRankHand, NamedHands)
{
    struct Case
    {
        MachineKind kind;
        const char* hand;
        HandCategory category;
    };
    constexpr Case kCases[] = {
        {0, "Th Jh Qh Kh Ah", 0},
        {0, "Ah 2h 3h 4h 5h", 1},
        {0, "Ah 2c 3h 4h 5h", 5},
        {0, "Tc Th 4d 7s 9h", -1},
        {3, "Tc Th 4d 7s 9h", 8},
        {0, "Jc Jh 4d 4s 4h", 3}, // two pair and a third of one of them: a full house
        {5, "2c 2d 2h 2s 9h", 1}, // four deuces before five of a kind
        {5, "2c Th Jh Qh Kh", 2},
        {5, "2c Th Jd Qh Kh", 8},
        {5, "4c 4d 9h 9s Kc", -1},
        {5, "2c 2d 2h 7s 7h", 3},
        {5, "2c 2d 2h 7s 9h", 5},
        {8, "Jk Kc 3d 5h 8s", 10},
        {8, "Qc Qd 3h 5s 8c", -1},
        {8, "Jk 7c 7d 3h 9s", 8},
        {9, "Ac Ad 3h 5s 8c", -1},
        {10, "2c 2d 2h 2s Jk", 0},
        {10, "2c 2d 2h 2s 9h", 2},
        {5, "2c Ad 3h 4s 5c", 8}, // completes only with the ace low
        {2, "Ac Ad Ah As 9h", 2},
        {2, "Jc Jd Jh Js 9h", 3},
        {2, "Tc Td Th Ts 9h", 4},
        {11, "Th Jh Qh Kh Ah", -1},
    };
    VPBestHandAI judge;
    for (const Case& c : kCases)
    {
        const VPHandCards hand = VPHand(c.hand);
        EXPECT_EQ(judge.RankHand(c.kind, hand), c.category) << "kind " << c.kind << ": " << c.hand;
    }
}

TEST(VPHandCards, KeepsTheMachinesOrderLowestFirstJokerLast)
{
    const VPHandCards hand = VPHand("Jk Kc 2d 9h 2s");
    std::string order;
    for (int32_t i = 0; i < hand.Count(); ++i)
        order += VPCardName(hand.At(i)) + " ";
    // A card no higher than the first goes to the front, so the later deuce leads.
    EXPECT_EQ(order, "2s 2d 9h Kc Jk ");
    // Copied card by card the order stays, ties included; sorted again the deuces would swap.
    VPHandCards copy;
    VPHandCards resorted;
    for (int32_t i = 0; i < hand.Count(); ++i)
    {
        copy.Append(hand.At(i));
        resorted.AddSorted(hand.At(i));
    }
    EXPECT_EQ(VPCardName(copy.At(0)), "2s");
    EXPECT_EQ(VPCardName(resorted.At(0)), "2d");
    copy.AddSorted(VPCard("3c"));
    copy.Append(VPCard("3c"));
    EXPECT_EQ(copy.Count(), 5);
    EXPECT_EQ(copy.At(4).rank, 20);
}
} // namespace
