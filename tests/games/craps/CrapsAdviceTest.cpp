// The tutorial's advice by the point and the bets held, and the test of a missing recommended
// bet.
#include "games/craps/CrapsAdvice.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
using CrapsAdvice::Holdings;

// Checks the advice against a table of situations, each pairing the point state and the held bets
// with the answers expected from CrapsAdvice. One loop runs the missing-bet test, the strategy
// text and the betting text for each row, finding headings by prefix or by search. With no point
// on, the loop tests the opening headings and moves to the next row. Two calls after the loop
// cover forced odds advice and the empty text.
bool StartsWith(const std::string& text, const char* start)
{
    return text.rfind(start, 0) == 0;
}

struct AdviceCase
{
    const char* what;
    bool pointOn;
    Holdings held;
    // Goes only to the missing-bet test; the text functions never receive it.
    bool comeOddsMissing;
    bool missing;
    // The Strategy topic's paragraphs: line odds, come bar, come odds.
    bool lineOdds;
    bool comeBar;
    bool comeOdds;
};

// In the last row a come bet is held without a line bet: the missing-bet test must still answer
// true, while none of the three topics is expected.
constexpr AdviceCase kCases[] = {
    {"come-out, nothing", false, {}, false, true, false, false, false},
    {"come-out, pass line", false, {.passLine = true}, false, false, false, false, false},
    {"come-out, don't pass", false, {.dontPass = true}, false, false, false, false, false},
    {"point, nothing", true, {}, false, true, false, true, false},
    {"point, pass line alone", true, {.passLine = true}, false, true, true, true, false},
    {"point, pass with odds and come",
     true,
     {.passLine = true, .passOdds = true, .come = true},
     false,
     false,
     false,
     false,
     false},
    {"point, come point without odds",
     true,
     {.passLine = true, .passOdds = true, .comePoint = true},
     true,
     true,
     false,
     false,
     true},
    {"point, don't side with odds",
     true,
     {.dontPass = true, .dontPassOdds = true, .dontCome = true},
     false,
     false,
     false,
     false,
     false},
    {"point, come but no line odds", true, {.come = true}, false, true, false, false, false},
};

TEST(CrapsAdviceTest, TopicsAndMissingBetsByPointAndHoldings)
{
    constexpr const char* kLineOdds = "Pass Line Point Established: Take free odds";
    constexpr const char* kComeBar = "Mid-Game Roll: Bet the Come";
    constexpr const char* kComeOdds = "Come Point Established: Take free odds";
    for (const AdviceCase& c : kCases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CrapsAdvice::IsMissingRecommendedBet(c.pointOn, c.held, c.comeOddsMissing),
                  c.missing);
        const std::string strategy = CrapsAdvice::StrategyText(c.pointOn, c.held, false);
        // The topic columns are not compared at the come-out, so their false values in those rows
        // test nothing.
        if (!c.pointOn)
        {
            EXPECT_TRUE(StartsWith(strategy, "Come Out Roll: Bet the Pass Line"));
            EXPECT_TRUE(StartsWith(CrapsAdvice::BettingText(false, c.held), "Come Out Roll:  Now"));
            continue;
        }
        EXPECT_EQ(strategy.find(kLineOdds) != std::string::npos, c.lineOdds);
        EXPECT_EQ(strategy.find(kComeBar) != std::string::npos, c.comeBar);
        EXPECT_EQ(strategy.find(kComeOdds) != std::string::npos, c.comeOdds);
        const std::string betting = CrapsAdvice::BettingText(true, c.held);
        EXPECT_TRUE(StartsWith(betting, "Pass Line Point Established:  Now"));
        // The blank line in the search text requires the come point section to be a later
        // paragraph, present exactly when a come point is held.
        EXPECT_EQ(betting.find("\n\nCome Point Established:  Now") != std::string::npos,
                  c.held.comePoint);
    }
    // Forced odds advice leads even when the line bet has its odds.
    EXPECT_TRUE(StartsWith(CrapsAdvice::StrategyText(true, {.passOdds = true}, true), kLineOdds));
    EXPECT_EQ(
        CrapsAdvice::StrategyText(true, {.passLine = true, .passOdds = true, .come = true}, false),
        "");
}
} // namespace
