// The roulette felt worked out from the game's spot table, against the layout every double-zero
// table shows.
#include "tools/art/RouletteFelt.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace
{
constexpr Rgb kRed{200, 24, 24};
constexpr Rgb kBlack{16, 16, 16};
constexpr Rgb kZeroGreen{0, 140, 60};

TEST(RouletteFelt, NumbersInTheirColoursAndTheOutsideBoxesByName)
{
    const std::set<int> red = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    const std::vector<CelItem> spots = RouletteFelt::Spots();
    ASSERT_EQ(spots.size(), 158u);
    EXPECT_EQ(spots[0].face, kZeroGreen);
    EXPECT_EQ(spots[37].label, "00");
    EXPECT_EQ(spots[37].face, kZeroGreen);
    for (int number = 1; number <= 36; ++number)
    {
        EXPECT_EQ(spots[number].label, std::to_string(number));
        EXPECT_EQ(spots[number].face, red.count(number) ? kRed : kBlack) << number;
    }
    const std::pair<int, const char*> kOutside[] = {
        {145, "2 to 1"}, {146, "2 to 1"}, {147, "2 to 1"}, {148, "1st 12"},
        {149, "2nd 12"}, {150, "3rd 12"}, {151, "1-18"},   {152, "EVEN"},
        {153, "RED"},    {154, "BLACK"},  {155, "ODD"},    {156, "19-36"}};
    for (const auto& [spot, label] : kOutside)
        EXPECT_EQ(spots[spot].label, label) << spot;
    for (const int between : {38, 99, 111, 133, 134, 157})
        EXPECT_TRUE(spots[between].label.empty()) << between;
}

// The number and outside boxes tile the layout; the markers between them touch no other marker,
// so that each can be clicked apart.
TEST(RouletteFelt, BoxesAndMarkersDoNotOverlapTheirOwnKind)
{
    const std::vector<CelItem> spots = RouletteFelt::Spots();
    const auto overlap = [](const CelItem& p, const CelItem& q)
    {
        return p.offsetX < q.offsetX + q.width && q.offsetX < p.offsetX + p.width &&
               p.offsetY < q.offsetY + q.height && q.offsetY < p.offsetY + p.height;
    };
    for (size_t a = 0; a < spots.size(); ++a)
        for (size_t b = a + 1; b < spots.size(); ++b)
            if (spots[a].label.empty() == spots[b].label.empty())
                EXPECT_FALSE(overlap(spots[a], spots[b])) << a << " and " << b;
}
} // namespace
