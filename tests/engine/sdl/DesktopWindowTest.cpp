// The desktop back end's window on a virtual display: what the screen copy shows, at every
// window size and in full screen.

#include "engine/platform/FrameBuffer.h"
#include "engine/platform/StartupFacts.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "tests/engine/sdl/VirtualDisplay.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <thread>

namespace
{
using test_support::Screenshot;
using test_support::VirtualDisplay;

constexpr int32_t kWidth = 640;
constexpr int32_t kHeight = 480;

// A colour no two nearby pixels share, so that a shifted or stretched copy shows.
uint32_t PatternAt(int32_t x, int32_t y)
{
    return static_cast<uint32_t>((x & 0xFF) << 16 | (y & 0xFF) << 8 | ((x >> 8) << 4 | (y >> 8)));
}

void PaintPattern(FrameBuffer& frameBuffer)
{
    for (int32_t y = 0; y < kHeight; ++y)
        for (int32_t x = 0; x < kWidth; ++x)
        {
            const uint32_t colour = PatternAt(x, y);
            uint8_t* pixel = frameBuffer.RowAddress(y) + x * 4;
            pixel[0] = colour & 0xFF;
            pixel[1] = (colour >> 8) & 0xFF;
            pixel[2] = (colour >> 16) & 0xFF;
        }
}

// How many pixels of the shot differ from the pattern drawn `scale` times as large at
// `left`, `top` with black around it.
int32_t Mismatches(const Screenshot& shot, int32_t left, int32_t top, int32_t scale)
{
    int32_t wrong = 0;
    for (int32_t y = 0; y < shot.height; ++y)
        for (int32_t x = 0; x < shot.width; ++x)
        {
            const int32_t px = x - left;
            const int32_t py = y - top;
            const bool inside = px >= 0 && py >= 0 && px < kWidth * scale && py < kHeight * scale;
            const uint32_t expected = inside ? PatternAt(px / scale, py / scale) : 0;
            wrong += shot.At(x, y) != expected;
        }
    return wrong;
}

class DesktopWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!display.IsUp())
            GTEST_SKIP() << "no virtual display (Xvfb)";
        setenv("DISPLAY", display.Name().c_str(), 1);
        test_support::StopCountingLeaks();
        std::string error;
        ASSERT_TRUE(platform.Start(error)) << error;
        ASSERT_FALSE(platform.OpenWindow(false));
        platform.ShowWindow(false);
        const std::optional<test_support::XWindowId> found =
            display.WaitForWindow(kProductTitleTrademark);
        ASSERT_TRUE(found) << "the window did not appear";
        window = *found;
        PaintPattern(frameBuffer);
        platform.Blit(frameBuffer, {0, 0, kWidth, kHeight}, 0, 0);
    }

    // Lets the back end take the display's events, then looks at the window.
    Screenshot Settle()
    {
        display.Sync();
        PlatformMessage message;
        for (int i = 0; i < 20; ++i)
        {
            while (platform.PollMessage(message))
            {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return display.Take(window);
    }

    VirtualDisplay display;
    SdlPlatform platform;
    FrameBuffer frameBuffer{kWidth, kHeight, 4};
    test_support::XWindowId window = 0;
};

TEST_F(DesktopWindowTest, TheCopyShowsThePictureAsItIs)
{
    const Screenshot shot = Settle();
    ASSERT_EQ(shot.width, kWidth);
    ASSERT_EQ(shot.height, kHeight);
    EXPECT_EQ(Mismatches(shot, 0, 0, 1), 0);
}

TEST_F(DesktopWindowTest, OnlyTheCopiedRectangleChanges)
{
    Settle();
    for (int32_t y = 0; y < kHeight; ++y)
        std::memset(frameBuffer.RowAddress(y), 0xFF, kWidth * 4);
    // Reaching past the picture's right edge, the copy keeps to the picture.
    platform.Blit(frameBuffer, {600, 10, 700, 20}, 600, 10);
    const Screenshot shot = Settle();
    int32_t white = 0;
    for (int32_t y = 0; y < kHeight; ++y)
        for (int32_t x = 0; x < kWidth; ++x)
        {
            const bool copied = x >= 600 && y >= 10 && y < 20;
            white += shot.At(x, y) == 0xFFFFFF;
            if (!copied)
            {
                ASSERT_EQ(shot.At(x, y), PatternAt(x, y)) << "at " << x << "," << y;
            }
        }
    EXPECT_EQ(white, 40 * 10);
}

TEST_F(DesktopWindowTest, ALargerWindowMagnifiesByWholeFactorsAndCentres)
{
    struct Size
    {
        int32_t width, height, left, top, scale;
    };
    for (const Size& size :
         {Size{800, 600, 80, 60, 1}, Size{1279, 959, 319, 239, 1}, Size{1000, 1000, 180, 260, 1},
          Size{1300, 1000, 10, 20, 2}, Size{1500, 1100, 110, 70, 2}})
    {
        display.Resize(window, size.width, size.height);
        const Screenshot shot = Settle();
        ASSERT_EQ(shot.width, size.width);
        EXPECT_EQ(Mismatches(shot, size.left, size.top, size.scale), 0)
            << size.width << "x" << size.height;
    }
}

// The virtual display has no window manager, which is what sizes a window to the screen when
// it asks for full screen: the test does that part.
TEST_F(DesktopWindowTest, FullScreenFramesThePictureAndWindowedComesBack)
{
    ASSERT_TRUE(platform.SetFullScreen(true));
    display.Resize(window, VirtualDisplay::kScreenWidth, VirtualDisplay::kScreenHeight);
    EXPECT_EQ(Mismatches(Settle(), 160, 120, 2), 0);

    EXPECT_FALSE(platform.SetFullScreen(false));
    display.Resize(window, kWidth, kHeight);
    EXPECT_EQ(Mismatches(Settle(), 0, 0, 1), 0);
}

// Without a window manager a maximise is never carried out: the window keeps its size, and the
// picture stays placed for the size it has, also after the player resizes it.
TEST_F(DesktopWindowTest, AMaximiseNobodyCarriesOutLeavesThePictureWhereTheWindowIs)
{
    platform.ShowWindow(true);
    Screenshot shot = Settle();
    ASSERT_EQ(shot.width, kWidth);
    EXPECT_EQ(Mismatches(shot, 0, 0, 1), 0);
    display.Resize(window, 800, 600);
    shot = Settle();
    ASSERT_EQ(shot.width, 800);
    EXPECT_EQ(Mismatches(shot, 80, 60, 1), 0);
}

// Without a window manager nobody carries out full screen: the back end sizes the window to the
// screen itself, and back to the picture's size when it leaves, so that the picture is always
// placed for the size the window has.
TEST_F(DesktopWindowTest, FullScreenNobodyCarriesOutIsCarriedOutByTheWindowItself)
{
    ASSERT_TRUE(platform.SetFullScreen(true));
    Screenshot shot = Settle();
    ASSERT_EQ(shot.width, VirtualDisplay::kScreenWidth);
    EXPECT_EQ(Mismatches(shot, 160, 120, 2), 0);
    EXPECT_FALSE(platform.SetFullScreen(false));
    shot = Settle();
    ASSERT_EQ(shot.width, kWidth);
    EXPECT_EQ(Mismatches(shot, 0, 0, 1), 0);
}
} // namespace
