#include "tools/vpreturn/VPReturnCalculator.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace
{
// The expected pay per coin of a hold counted the slow way: every draw from the cards left,
// each final hand ranked and paid.
double CountDraws(MachineKind kind, const std::array<int32_t, 5>& deal, uint32_t held,
                  int32_t coins)
{
    std::vector<int32_t> kept;
    std::vector<int32_t> left;
    for (int32_t i = 0; i < 5; ++i)
    {
        if ((held >> i) & 1u)
            kept.push_back(deal[i]);
    }
    for (int32_t card = 0; card < VPKinds::DeckSize(kind); ++card)
    {
        if (std::find(deal.begin(), deal.end(), card) == deal.end())
            left.push_back(card);
    }
    const size_t drawn = 5 - kept.size();
    VPBestHandAI judge;
    int64_t credits = 0;
    int64_t draws = 0;
    std::vector<size_t> pick(drawn);
    auto visit = [&](auto&& self, size_t at, size_t from) -> void
    {
        if (at == drawn)
        {
            std::array<VPHandCards::Card, 5> cards{};
            for (size_t i = 0; i < kept.size(); ++i)
                cards[i] = VPReturnCalculator::CardOf(kept[i]);
            for (size_t i = 0; i < drawn; ++i)
                cards[kept.size() + i] = VPReturnCalculator::CardOf(left[pick[i]]);
            const VPHandCards hand = VPHandCards::Sorted(cards.data(), 5);
            credits += VPKinds::GetPayout(kind, judge.RankHand(kind, hand), coins, false);
            ++draws;
            return;
        }
        for (size_t i = from; i < left.size(); ++i)
        {
            pick[at] = i;
            self(self, at + 1, i + 1);
        }
    };
    visit(visit, 0, 0);
    return static_cast<double>(credits) / static_cast<double>(draws * coins);
}

struct HoldCase
{
    std::array<int32_t, 5> deal; // rising card indices: 13 x suit + rank - 2, the joker 52
    uint32_t held;               // bit i: deal card i
};

// Against every draw counted one by one: holds of four to none, with the top hand's five-coin
// award (kind 0) and with wild cards (kind 10).
TEST(VPReturnCalculator, HoldValuesEqualCountingEveryDraw)
{
    struct KindCases
    {
        MachineKind kind;
        std::vector<HoldCase> holds;
    };
    const std::vector<KindCases> cases = {
        // Ten to king of clubs; a pair of queens; nothing.
        {0,
         {{{8, 9, 10, 11, 14}, 0b01111}, {{3, 10, 23, 31, 46}, 0b00110}, {{0, 7, 15, 30, 45}, 0}}},
        // Two deuces and a king; a deuce and the joker; one deuce.
        {10,
         {{{0, 11, 13, 20, 40}, 0b00111},
          {{0, 5, 18, 31, 52}, 0b10001},
          {{4, 17, 26, 30, 43}, 0b00100}}},
    };
    for (const KindCases& kindCases : cases)
    {
        VPReturnCalculator calculator(kindCases.kind);
        calculator.BuildTables();
        for (const HoldCase& c : kindCases.holds)
        {
            for (int32_t coins : {1, 5})
                EXPECT_NEAR(calculator.HoldValue(c.deal, c.held, coins),
                            CountDraws(kindCases.kind, c.deal, c.held, coins), 1e-9)
                    << "kind " << kindCases.kind << ", " << coins << " coins";
        }
    }
}
} // namespace
