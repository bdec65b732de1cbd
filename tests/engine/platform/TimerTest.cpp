/*
 * Checks the 60-per-second tick count against a headless clock that the tests move by hand with
 * Advance. The timer reads its time through the platform installed by SetPlatform, so the fixture
 * installs one before a test and removes it afterwards.
 */
#include "engine/platform/Timer.h"

#include "engine/platform/PlatformBackend.h"
#include "engine/platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

namespace
{
class TimerTest : public ::testing::Test
{
protected:
    void SetUp() override { SetPlatform(&platform); }
    void TearDown() override { SetPlatform(nullptr); }

    HeadlessPlatform platform;
    Timer timer;
};

TEST(TickReached, ComparesAcrossTheWrap)
{
    struct Case
    {
        uint32_t now;
        uint32_t due;
        bool reached;
    };
    // The results fit a signed reading of now - due: 2 - 0xFFFFFFFE wraps to 4, so it is reached,
    // while 0 - 0x7FFFFFFF comes out negative.
    constexpr Case cases[] = {
        {5, 5, true},          {6, 5, true},           {4, 5, false},
        {2, 0xFFFFFFFE, true}, {0xFFFFFFFE, 2, false}, {0, 0x7FFFFFFF, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TickReached(c.now, c.due), c.reached) << c.now << " against " << c.due;
}

TEST_F(TimerTest, CountsSixtyTicksASecondFromOne)
{
    EXPECT_EQ(timer.GetTicks(), 1u);
    platform.Advance(1000);
    EXPECT_EQ(timer.GetTicks(), 61u);
}

// Milliseconds times 3 in 32 bits wrapped after about 16.5 days; the count now keeps going.
TEST_F(TimerTest, KeepsCountingPastSixteenAndAHalfDays)
{
    constexpr uint64_t kOldWrap = 0x100000000ull / 3;
    platform.Advance(kOldWrap - 1000);
    const uint32_t before = timer.GetTicks();
    platform.Advance(2000);
    EXPECT_EQ(timer.GetTicks() - before, 120u);
    EXPECT_EQ(timer.GetTicks(), (kOldWrap + 1000) * 60 / 1000 + 1);
}

TEST_F(TimerTest, NextTickIsExactlyTheWaitAway)
{
    for (int start = 0; start < 120; ++start)
    {
        const uint32_t tick = timer.GetTicks();
        const uint32_t wait = timer.MillisecondsToNextTick();
        // A wait of 0 would make the unsigned wait - 1 below wrap to a huge advance.
        ASSERT_GE(wait, 1u);
        platform.Advance(wait - 1);
        EXPECT_EQ(timer.GetTicks(), tick) << "at " << platform.Milliseconds();
        platform.Advance(1);
        EXPECT_EQ(timer.GetTicks(), tick + 1) << "at " << platform.Milliseconds();
        // The extra 0 to 6 ms is shorter than a tick of about 16.7 ms, so it varies the starting
        // point without crossing a tick.
        platform.Advance(static_cast<uint64_t>(start % 7)); // land inside the next tick
    }
}
} // namespace
