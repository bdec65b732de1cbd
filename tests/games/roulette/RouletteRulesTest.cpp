/*
 * Checks the roulette rules against tables written out here and then by playing them. The layout
 * tests compare winning spots, payouts, categories and names with expected values; the wheel tests
 * tie start cels to pockets and script the draws. The house edge test joins the two: a drawn start
 * cel gives a number, the number settles every spot, and HouseEdgeTally judges the sums. That test
 * installs its own generator for the application and has to take it away again before the
 * generator goes out of scope.
 */
#include "games/roulette/RouletteRules.h"

#include "casino/bank/CasinoBet.h"
#include "engine/platform/Random.h"
#include "tests/games/roulette/HouseEdgeTally.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <vector>

using namespace RouletteRules;

namespace
{

// The numbers each spot covers, as the layout lists them (37 is the double zero).
const std::vector<std::vector<int>> kCovered = {
    {0},                                                                      // 0
    {1},                                                                      // 1
    {2},                                                                      // 2
    {3},                                                                      // 3
    {4},                                                                      // 4
    {5},                                                                      // 5
    {6},                                                                      // 6
    {7},                                                                      // 7
    {8},                                                                      // 8
    {9},                                                                      // 9
    {10},                                                                     // 10
    {11},                                                                     // 11
    {12},                                                                     // 12
    {13},                                                                     // 13
    {14},                                                                     // 14
    {15},                                                                     // 15
    {16},                                                                     // 16
    {17},                                                                     // 17
    {18},                                                                     // 18
    {19},                                                                     // 19
    {20},                                                                     // 20
    {21},                                                                     // 21
    {22},                                                                     // 22
    {23},                                                                     // 23
    {24},                                                                     // 24
    {25},                                                                     // 25
    {26},                                                                     // 26
    {27},                                                                     // 27
    {28},                                                                     // 28
    {29},                                                                     // 29
    {30},                                                                     // 30
    {31},                                                                     // 31
    {32},                                                                     // 32
    {33},                                                                     // 33
    {34},                                                                     // 34
    {35},                                                                     // 35
    {36},                                                                     // 36
    {37},                                                                     // 37
    {0, 1},                                                                   // 38
    {0, 2},                                                                   // 39
    {1, 2},                                                                   // 40
    {1, 4},                                                                   // 41
    {2, 5},                                                                   // 42
    {4, 5},                                                                   // 43
    {4, 7},                                                                   // 44
    {5, 8},                                                                   // 45
    {7, 8},                                                                   // 46
    {7, 10},                                                                  // 47
    {8, 11},                                                                  // 48
    {10, 11},                                                                 // 49
    {10, 13},                                                                 // 50
    {11, 14},                                                                 // 51
    {13, 14},                                                                 // 52
    {13, 16},                                                                 // 53
    {14, 17},                                                                 // 54
    {16, 17},                                                                 // 55
    {16, 19},                                                                 // 56
    {17, 20},                                                                 // 57
    {19, 20},                                                                 // 58
    {19, 22},                                                                 // 59
    {20, 23},                                                                 // 60
    {22, 23},                                                                 // 61
    {22, 25},                                                                 // 62
    {23, 26},                                                                 // 63
    {25, 26},                                                                 // 64
    {25, 28},                                                                 // 65
    {26, 29},                                                                 // 66
    {28, 29},                                                                 // 67
    {28, 31},                                                                 // 68
    {29, 32},                                                                 // 69
    {31, 32},                                                                 // 70
    {31, 34},                                                                 // 71
    {32, 35},                                                                 // 72
    {34, 35},                                                                 // 73
    {2, 37},                                                                  // 74
    {3, 37},                                                                  // 75
    {2, 3},                                                                   // 76
    {3, 6},                                                                   // 77
    {5, 6},                                                                   // 78
    {6, 9},                                                                   // 79
    {8, 9},                                                                   // 80
    {9, 12},                                                                  // 81
    {11, 12},                                                                 // 82
    {12, 15},                                                                 // 83
    {14, 15},                                                                 // 84
    {15, 18},                                                                 // 85
    {17, 18},                                                                 // 86
    {18, 21},                                                                 // 87
    {20, 21},                                                                 // 88
    {21, 24},                                                                 // 89
    {23, 24},                                                                 // 90
    {24, 27},                                                                 // 91
    {26, 27},                                                                 // 92
    {27, 30},                                                                 // 93
    {29, 30},                                                                 // 94
    {30, 33},                                                                 // 95
    {32, 33},                                                                 // 96
    {33, 36},                                                                 // 97
    {35, 36},                                                                 // 98
    {1, 2, 3},                                                                // 99
    {4, 5, 6},                                                                // 100
    {7, 8, 9},                                                                // 101
    {10, 11, 12},                                                             // 102
    {13, 14, 15},                                                             // 103
    {16, 17, 18},                                                             // 104
    {19, 20, 21},                                                             // 105
    {22, 23, 24},                                                             // 106
    {25, 26, 27},                                                             // 107
    {28, 29, 30},                                                             // 108
    {31, 32, 33},                                                             // 109
    {34, 35, 36},                                                             // 110
    {1, 2, 4, 5},                                                             // 111
    {2, 3, 5, 6},                                                             // 112
    {4, 5, 7, 8},                                                             // 113
    {5, 6, 8, 9},                                                             // 114
    {7, 8, 10, 11},                                                           // 115
    {8, 9, 11, 12},                                                           // 116
    {10, 11, 13, 14},                                                         // 117
    {11, 12, 14, 15},                                                         // 118
    {13, 14, 16, 17},                                                         // 119
    {14, 15, 17, 18},                                                         // 120
    {16, 17, 19, 20},                                                         // 121
    {17, 18, 20, 21},                                                         // 122
    {19, 20, 22, 23},                                                         // 123
    {20, 21, 23, 24},                                                         // 124
    {22, 23, 25, 26},                                                         // 125
    {23, 24, 26, 27},                                                         // 126
    {25, 26, 28, 29},                                                         // 127
    {26, 27, 29, 30},                                                         // 128
    {28, 29, 31, 32},                                                         // 129
    {29, 30, 32, 33},                                                         // 130
    {31, 32, 34, 35},                                                         // 131
    {32, 33, 35, 36},                                                         // 132
    {0, 1, 2, 3, 37},                                                         // 133
    {1, 2, 3, 4, 5, 6},                                                       // 134
    {4, 5, 6, 7, 8, 9},                                                       // 135
    {7, 8, 9, 10, 11, 12},                                                    // 136
    {10, 11, 12, 13, 14, 15},                                                 // 137
    {13, 14, 15, 16, 17, 18},                                                 // 138
    {16, 17, 18, 19, 20, 21},                                                 // 139
    {19, 20, 21, 22, 23, 24},                                                 // 140
    {22, 23, 24, 25, 26, 27},                                                 // 141
    {25, 26, 27, 28, 29, 30},                                                 // 142
    {28, 29, 30, 31, 32, 33},                                                 // 143
    {31, 32, 33, 34, 35, 36},                                                 // 144
    {1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34},                            // 145
    {2, 5, 8, 11, 14, 17, 20, 23, 26, 29, 32, 35},                            // 146
    {3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36},                            // 147
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},                                  // 148
    {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24},                         // 149
    {25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36},                         // 150
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18},          // 151
    {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36},     // 152
    {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36},      // 153
    {2, 4, 6, 8, 10, 11, 13, 15, 17, 20, 22, 24, 26, 28, 29, 31, 33, 35},     // 154
    {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35},      // 155
    {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36}, // 156
    {0, 37},                                                                  // 157
};

} // namespace

// The expected row of a number is rebuilt by asking every spot whether kCovered lists the number,
// which turns numbers per spot into spots per number. The spots are visited in ascending order, so
// the comparison also fixes the order in which WinningSpots lists them.
TEST(RouletteLayoutTest, WinningSpotsAgreeWithTheSpotsRowByRow)
{
    // An assertion, not an expectation: the loops below index kCovered up to kSpotCount, so a
    // shorter table would be read past its end.
    ASSERT_EQ(kCovered.size(), static_cast<size_t>(kSpotCount));
    for (int number = 0; number < kNumberCount; ++number)
    {
        std::vector<int> expected;
        for (int spot = 0; spot < kSpotCount; ++spot)
        {
            const auto& covered = kCovered[spot];
            if (std::find(covered.begin(), covered.end(), number) != covered.end())
                expected.push_back(spot);
        }
        std::vector<int> row;
        for (int16_t spot : WinningSpots(number))
        {
            // A negative entry marks the end of a row, because numbers win on different counts of
            // spots: 5 wins on 17 of them, 0 on five.
            if (spot < 0)
                break;
            row.push_back(spot);
        }
        EXPECT_EQ(row, expected) << "number " << number;
        // Spots 0 to 37 are the straight bets and each covers its own number, so the lowest
        // winning spot is the number itself.
        EXPECT_EQ(row.front(), number);
        // SpotWins is asked about the losing spots too, so that it neither misses a win nor
        // invents one: for 5 it must say yes 17 times and no 141 times.
        for (int spot = 0; spot < kSpotCount; ++spot)
            EXPECT_EQ(SpotWins(spot, number), std::count(row.begin(), row.end(), spot) == 1);
    }
    // The two ends of the range come from separate calls, so WinningSpots has to hand out the same
    // stored row each time; returning a copy would leave iterators into two different arrays.
    EXPECT_EQ(std::vector<int>(WinningSpots(5).begin(), WinningSpots(5).begin() + 17),
              (std::vector<int>{5, 42, 43, 45, 78, 100, 111, 112, 113, 114, 134, 135, 146, 148, 151,
                                153, 155}));
    // Zero wins on 0, 38, 39, 133 and 157, which fill indices 0 to 4, so index 5 holds the end
    // mark. The double zero also has five: 37, 74, 75, 133 and 157, the last at index 4.
    EXPECT_EQ(WinningSpots(0)[5], -1);
    EXPECT_EQ(WinningSpots(kDoubleZero)[4], 157);
    EXPECT_FALSE(SpotWins(3, -1));
    EXPECT_FALSE(SpotWins(3, 38));
}

// Payouts are odds to one, without the stake. They follow 36 divided by the numbers covered, less
// one: a split gives 36 / 2 - 1 = 17, a street 36 / 3 - 1 = 11. The five-number spot does not come
// out even, 36 / 5 - 1 = 6.2, and pays 6, which is why its edge is higher than the others'.
TEST(RouletteLayoutTest, KindsPayAndCategoriesName)
{
    struct Case
    {
        int spot;
        int32_t payout;
        int32_t category;
        const char* name;
    };
    // Categories do not simply follow payouts: 0, 00 and 17 all pay 35 but have categories 6, 7
    // and 1, and the 0-00 split at 157 has 9 where spot 38, covering 0 and 1, is an ordinary split
    // with 8. A column (145) and a dozen (150) share category 14 and one name.
    const Case cases[] = {
        {0, 35, 6, "Zero"},     {37, 35, 7, "Double-zero"}, {17, 35, 1, "Number"},
        {38, 17, 8, "Split"},   {157, 17, 9, "Split zero"}, {99, 11, 10, "Street"},
        {132, 8, 11, "Square"}, {133, 6, 12, "5 line"},     {144, 5, 13, "6 line"},
        {145, 2, 14, "12's"},   {150, 2, 14, "12's"},       {156, 1, 15, "18's"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Payout(c.spot), c.payout) << c.spot;
        EXPECT_EQ(GetSpotCategory(c.spot), c.category) << c.spot;
        EXPECT_STREQ(GetCategoryName(GetSpotCategory(c.spot)), c.name) << c.spot;
    }
    // Spots run from 0 to 157, so 158 and -1 are the nearest values outside. Both fall to category
    // 0, which has a name of its own, so the result can be named without checking the spot first.
    EXPECT_EQ(GetSpotCategory(158), 0);
    EXPECT_EQ(GetSpotCategory(-1), 0);
    EXPECT_STREQ(GetCategoryName(0), "No");
    EXPECT_EQ(GetSpot(157).centre, (std::array<int16_t, 2>{55, 143}));
    EXPECT_EQ(GetSpot(153).centre, (std::array<int16_t, 2>{240, 287}));
}

// The start cels are taken in groups of three, each group standing for one pocket. The pockets do
// not follow counting order: the group at cel 0 gives 30 and the one at cel 111 gives 8.
TEST(RouletteWheelTest, TheStartCelAloneFixesTheNumber)
{
    EXPECT_EQ(NumberForStartCel(111), 8);
    EXPECT_EQ(NumberForStartCel(0), 30);
    EXPECT_EQ(NumberForStartCel(102), kDoubleZero);
    std::set<int32_t> numbers;
    for (int cel = 0; cel < kWheelCels; cel += 3)
    {
        numbers.insert(NumberForStartCel(cel));
        // The second cel of a group must give the same number as the first, so the lookup may not
        // rely on being handed a boundary.
        EXPECT_EQ(NumberForStartCel(cel + 1), NumberForStartCel(cel));
    }
    // The set drops repeats, so it reaches this size only if the first cels of the groups give 38
    // different numbers. A number left out here could not win a spin.
    EXPECT_EQ(numbers.size(), static_cast<size_t>(kNumberCount));
}

namespace
{

// The values still to be drawn, taken from the front. ScriptedDraw is given only the limit, so its
// script has to live outside it.
std::vector<uint32_t> scriptedDraws;
uint32_t ScriptedDraw(uint32_t n)
{
    // The limit is part of what is tested: 113 allows draws from 0 to 112, and the multiples of
    // three among them, 0 to 111, are 38 in all, one for each pocket. A limit of 111 would leave
    // out cel 111 and with it the number 8.
    EXPECT_EQ(n, 113u);
    // The script must still hold a value here, since front is undefined on an empty vector. The
    // value is returned as written, not reduced by n.
    const uint32_t value = scriptedDraws.front();
    scriptedDraws.erase(scriptedDraws.begin());
    return value;
}

} // namespace

TEST(RouletteWheelTest, StartCelsAreDrawnAgainUntilAPocketBoundary)
{
    // 112 and 4 leave 1 when divided by three and 110 leaves 2, so these are refused; 111 is 37 x
    // 3 and is accepted. Drawing again keeps the pockets equally likely. Rounding down would not:
    // cel 111 would collect only 111 and 112, where every other boundary collects three values.
    scriptedDraws = {112, 4, 110, 111};
    EXPECT_EQ(DrawStartCel(ScriptedDraw), 111);
    EXPECT_TRUE(scriptedDraws.empty());
}

TEST(RouletteWheelTest, SeatsKeepTheirColoursAndPlaces)
{
    // Colours do not rise with the seat: seat 2 has 5 and seat 3 has 4. Sorting them would give
    // the two seats each other's chips.
    EXPECT_EQ(SeatChipColour(2), 5);
    EXPECT_EQ(SeatChipColour(3), 4);
    EXPECT_EQ(SeatChipOffset(1), (std::array<int16_t, 2>{-10, -13}));
}

// Every spot of every kind settled on spins drawn as the wheel draws them. The suite spins a
// short run; TAVRIN_ROULETTE_SPINS (e.g. 10000000) runs a full one and prints the table.
TEST(RouletteHouseEdgeTest, EveryKindKeepsTheDoubleZeroEdgeAndThePocketsAreFair)
{
    // The tally's limits are statistical, so with a seed that changed from run to run even a fair
    // wheel would fail now and then. A fixed one makes the result repeatable.
    constexpr uint32_t kSeed = 20261219;
    Random random;
    random.Seed(kSeed);
    // RandomBelow is handed on below as a bare function, so the seeded generator has to reach it
    // through the application-wide setting.
    SetApplicationRandom(&random);
    const char* wanted = std::getenv("TAVRIN_ROULETTE_SPINS");
    // Text that is not a number makes atoll return 0, and max lifts that and small values to
    // 1,000. The floor keeps the tally from dividing by zero spins and leaves about 26 expected
    // hits a pocket (1000 / 38) for the chi-square.
    const int64_t spins = wanted ? std::max(1000LL, std::atoll(wanted)) : 1000000;

    HouseEdgeTally tally;
    for (int64_t n = 0; n < spins; ++n)
    {
        const int32_t number = NumberForStartCel(DrawStartCel(RandomBelow));
        // A dollar on every spot, a win paid by the table kit's arithmetic: the kind's net.
        std::array<double, HouseEdgeTally::kKinds> net{};
        // The spots of a kind are summed before the tally sees them: they are settled by the same
        // number, so the squares must be those of the whole spin. On 17 the straights make 35 - 37
        // = -2, and the six even-money spots win three and lose three for 0; on 0 those six make
        // -6.
        for (int spot = 0; spot < kSpotCount; ++spot)
            net[GetSpot(spot).kind] +=
                SpotWins(spot, number)
                    ? CasinoBet::Winnings(MakeMoney(1, 0), Payout(spot), 1).dollars
                    : -1;
        // The number also indexes the tally's hits, so it has to lie within 0 to 37.
        tally.Add(number, net);
    }
    // The generator is a local variable, so the application must let go of it before the test
    // returns, or later draws would go through a dangling pointer. The check that follows needs no
    // draws.
    SetApplicationRandom(nullptr);
    // The expected edges follow from the payouts: the five-number spot wins 6 on 5 numbers and
    // loses 1 on 33, (30 - 33) / 38 = -3/38, while a split gives (2 x 17 - 36) / 38 = -2/38. The
    // table is printed whenever the variable is set, whatever its value.
    tally.Check(wanted != nullptr, kSeed);
}
