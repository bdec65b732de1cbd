#include "games/blackjack/BjStandings.h"

#include <gtest/gtest.h>

namespace
{
constexpr int32_t kNobody = BjStandings::kNobody;

BjStandings Of(std::array<int64_t, 4> banks, std::array<bool, 4> seated = {true, true, true, true})
{
    BjStandings standings;
    standings.banks = banks;
    standings.seated = seated;
    return standings;
}

// Banks by seat, a minimum of 10 and a starting bank of 1,000: a fifth is 200, two fifths 400.
TEST(BjStandingsTest, LeaderMarginRunawayAndTrailer)
{
    const struct
    {
        BjStandings standings;
        int32_t leader;
        int64_t leaderBank;
        int64_t margin;
        int32_t runaway;
        int32_t trailing;
        int32_t able;
    } cases[] = {
        {Of({500, 900, 700, 100}), 1, 900, 200, kNobody, 3, 4},
        {Of({500, 1300, 700, 5}), 1, 1300, 600, 1, 3, 3},
        {Of({900, 900, 100, 100}), kNobody, 900, 0, kNobody, 2, 4},
        {Of({0, 0, 0, 0}), 0, 0, 0, kNobody, kNobody, 0},
        // The runaway needs a second bank above 0; a margin over broke seats is the top bank.
        {Of({1500, 0, 0, 0}), 0, 1500, 1500, kNobody, kNobody, 1},
        {Of({1500, 5, 0, 0}), 0, 1500, 1500, 0, 1, 1},
        // Seats nobody sits in count for nothing.
        {Of({100, 5000, 300, 200}, {true, false, true, true}), 2, 300, 100, kNobody, kNobody, 3},
        {Of({600, 600, 0, 0}, {true, false, true, true}), 0, 600, 600, kNobody, kNobody, 1},
    };
    for (const auto& c : cases)
    {
        const BjStandings& s = c.standings;
        EXPECT_EQ(s.Leader(), c.leader) << c.leaderBank;
        EXPECT_EQ(s.LeaderBank(), c.leaderBank);
        EXPECT_EQ(s.LeaderMargin(10), c.margin) << c.leaderBank;
        EXPECT_EQ(s.RunawayLeader(1000), c.runaway) << c.leaderBank;
        EXPECT_EQ(s.TrailingPlayer(1000), c.trailing) << c.leaderBank;
        EXPECT_EQ(s.CountAbleToBet(10), c.able) << c.leaderBank;
    }
}
} // namespace
