/*
 * Keeps a second copy of the eleven kinds' names, deck sizes and pay tables and checks that the
 * VPKinds lookups give the same values. One test walks each row at one to five coins and then
 * steps just past the last category and the last kind. The others cover the opening hand rate and
 * the wild ranks. The pay tables in VPKinds and the rows here have to change together.
 */
#include "games/machines/VPKinds.h"

#include <array>
#include <gtest/gtest.h>

namespace
{
struct KindPays
{
    MachineKind kind;
    const char* name;
    int32_t deck;
    std::array<int32_t, VPKinds::kMaxCategories> perCoin; // 0 past the last category
    // Given apart because it need not be five times the coin rate: kind 0 pays 5000, not 250 * 5 =
    // 1250, while kind 9 does pay 500 * 5 = 2500.
    int32_t fiveCoinTop;                                  // what category 0 pays at five coins
};

constexpr std::array<KindPays, VPKinds::kKinds> kPays = {{
    {0, "Easy Money", 52, {250, 50, 25, 9, 6, 4, 3, 2, 1}, 5000},
    {1, "Jack's Back", 52, {250, 50, 25, 6, 5, 4, 3, 2, 1}, 5000},
    {2, "Crawdad", 52, {375, 75, 80, 40, 25, 8, 6, 4, 2, 2, 1}, 2500},
    {3, "A-10 Shun", 52, {250, 50, 25, 6, 5, 4, 3, 2, 1}, 4000},
    {4, "Hang 10", 52, {250, 50, 25, 9, 6, 4, 3, 1, 1}, 4000},
    {5, "Wild Thing", 52, {500, 100, 25, 16, 13, 4, 3, 2, 2, 1}, 4000},
    {6, "Born To Be Wild", 52, {375, 75, 25, 15, 11, 4, 3, 2, 2, 1}, 4000},
    {7, "Wild Country", 52, {500, 100, 20, 10, 8, 4, 4, 2, 2, 1}, 4000},
    {8, "Joker Poker", 53, {1000, 200, 100, 50, 17, 7, 5, 3, 2, 1, 1}, 5000},
    {9, "Joker's Wild", 53, {500, 100, 50, 50, 20, 8, 5, 4, 2, 1}, 2500},
    {10, "Wild Party", 53, {4000, 800, 25, 12, 9, 6, 3, 3, 3, 2, 1}, 20000},
}};

TEST(VPKinds, EveryCategoryPaysPerCoinTimesCoinsAndTheTopHandItsFiveCoinAward)
{
    for (const KindPays& row : kPays)
    {
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(VPKinds::Name(row.kind), row.name);
        EXPECT_EQ(VPKinds::DeckSize(row.kind), row.deck);
        int32_t categories = 0;
        // The bound is tested first because a row that fills the array has no zero to stop at. A
        // zero inside a row would end the list early.
        while (categories < VPKinds::kMaxCategories && row.perCoin[categories] > 0)
            ++categories;
        EXPECT_EQ(VPKinds::CategoryCount(row.kind), categories);
        for (HandCategory category = 0; category < categories; ++category)
        {
            EXPECT_NE(VPKinds::CategoryName(row.kind, category), nullptr);
            for (int32_t coins = 1; coins <= 5; ++coins)
            {
                // For kind 0, category 0 pays 250 * 4 = 1000 at four coins but 5000 at five;
                // category 1 pays plainly 50 * 5 = 250.
                const int32_t expected =
                    category == 0 && coins == 5 ? row.fiveCoinTop : row.perCoin[category] * coins;
                EXPECT_EQ(VPKinds::GetPayout(row.kind, category, coins, false), expected)
                    << "category " << category << ", " << coins << " coins";
            }
        }
        // Past the list, no paying hand, and no coins bet pay nothing.
        EXPECT_EQ(VPKinds::GetPayout(row.kind, categories, 5, false), 0);
        EXPECT_EQ(VPKinds::CategoryName(row.kind, categories), nullptr);
        for (int32_t coins = 0; coins <= 5; ++coins)
            EXPECT_EQ(VPKinds::GetPayout(row.kind, VPKinds::kNoCategory, coins, false), 0);
        EXPECT_EQ(VPKinds::GetPayout(row.kind, 0, 0, false), 0);
    }
    EXPECT_FALSE(VPKinds::IsValid(11));
    EXPECT_FALSE(VPKinds::IsValid(-1));
    EXPECT_EQ(VPKinds::GetPayout(11, 0, 5, false), 0);
}

TEST(VPKinds, TheOpeningHandIsPaidAsOneCoinWhateverIsBet)
{
    // Zero and five show that the bet is ignored: without the flag, category 0 of kind 0 would pay
    // 0 and 5000 instead of 250.
    for (int32_t coins : {0, 1, 5})
    {
        EXPECT_EQ(VPKinds::GetPayout(0, 0, coins, true), 250);
        EXPECT_EQ(VPKinds::GetPayout(2, 2, coins, true), 80);
        EXPECT_EQ(VPKinds::GetPayout(10, 0, coins, true), 4000);
    }
}

TEST(VPKinds, DeucesPlayWildOnlyOnTheDeucesMachines)
{
    for (MachineKind kind = 0; kind < VPKinds::kKinds; ++kind)
    {
        const bool deuces = kind == 5 || kind == 6 || kind == 7 || kind == 10;
        // A wild deuce takes rank 20, which itself passes through unchanged on every kind, even
        // those without a joker.
        EXPECT_EQ(VPKinds::PlayRank(kind, 2), deuces ? 20 : 2) << kind;
        EXPECT_EQ(VPKinds::PlayRank(kind, 3), 3);
        EXPECT_EQ(VPKinds::PlayRank(kind, 20), 20);
        // Kinds 8 to 10 are also the rows with 53 cards above.
        EXPECT_EQ(VPKinds::HasJoker(kind), kind >= 8);
    }
}
} // namespace
