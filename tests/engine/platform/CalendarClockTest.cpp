// The calendar the tables reseed from follows the headless clock once told to, from its base.
#include "engine/platform/CalendarClock.h"

#include "engine/platform/headless/HeadlessPlatform.h"

#include <ctime>
#include <gtest/gtest.h>

TEST(CalendarClock, FollowsThePlatformClockFromItsBase)
{
    HeadlessPlatform platform;
    SetPlatform(&platform);
    FollowPlatformCalendar(1000);
    EXPECT_EQ(CalendarSeconds(), 1000u);
    platform.Advance(2999);
    EXPECT_EQ(CalendarSeconds(), 1002u);
    SetPlatform(nullptr);
    EXPECT_GE(CalendarSeconds(), static_cast<uint32_t>(std::time(nullptr)) - 1)
        << "without a platform it is the wall calendar";
}
