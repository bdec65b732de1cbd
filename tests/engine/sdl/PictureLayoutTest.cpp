/*
 * Pins how a 640 by 480 picture is placed in a window of a given size, and how window points map
 * back to picture pixels.
 */
#include "engine/platform/sdl/PictureLayout.h"

#include <gtest/gtest.h>

namespace
{
TEST(PictureLayoutTest, TheLargestWholeScaleThatFitsCentred)
{
    struct Case
    {
        int32_t width, height, scale, left, top;
    };
    // At 1279x960 the width is one short of double, so the scale stays 1 and left is 639 / 2 =
    // 319. A window smaller than the picture keeps scale 1 and offsets 0, not negative ones.
    const Case cases[] = {
        {640, 480, 1, 0, 0},       {641, 481, 1, 0, 0},  {800, 600, 1, 80, 60},
        {1279, 960, 1, 319, 240},  {1280, 960, 2, 0, 0}, {1920, 1080, 2, 320, 60},
        {3840, 2160, 4, 640, 120}, {600, 400, 1, 0, 0},
    };
    for (const Case& c : cases)
    {
        const PictureLayout layout = PictureLayout::Fit(c.width, c.height);
        EXPECT_EQ(layout.scale, c.scale) << c.width << "x" << c.height;
        EXPECT_EQ(layout.left, c.left) << c.width << "x" << c.height;
        EXPECT_EQ(layout.top, c.top) << c.width << "x" << c.height;
    }
}

TEST(PictureLayoutTest, WindowPointsFallOnThePixelUnderThem)
{
    const PictureLayout layout = PictureLayout::Fit(1920, 1080); // twice the size at 320, 60
    EXPECT_EQ(layout.PictureX(320), 0);
    EXPECT_EQ(layout.PictureX(321), 0);
    EXPECT_EQ(layout.PictureX(322), 1);
    // Division must round down: truncating -1 / 2 to 0 would put a border point on the picture's
    // first column.
    EXPECT_EQ(layout.PictureX(319), -1);
    EXPECT_EQ(layout.PictureX(318), -1);
    EXPECT_EQ(layout.PictureX(317), -2);
    EXPECT_EQ(layout.PictureY(60 + 959), 479);
    // A point just past the picture is not clamped; it yields row 480.
    EXPECT_EQ(layout.PictureY(60 + 960), 480);
}
} // namespace
