#include "engine/platform/FrameBuffer.h"

#include "engine/platform/PixelOperations.h"
#include "engine/platform/Rect.h"

#include <cstring>
#include <gtest/gtest.h>

namespace
{
// Pixels read back in frame-buffer order: blue lowest.
uint32_t PixelAt(const FrameBuffer& buffer, int32_t x, int32_t y)
{
    uint32_t pixel;
    std::memcpy(&pixel, buffer.RowAddress(y) + 4 * x, 4);
    return pixel;
}

void Paint(FrameBuffer& buffer, uint32_t pixel)
{
    for (int32_t y = 0; y < buffer.GetHeight(); ++y)
        for (int32_t x = 0; x < buffer.GetWidth(); ++x)
            std::memcpy(buffer.RowAddress(y) + 4 * x, &pixel, 4);
}

TEST(PixelOperations, FollowTheChannelArithmetic)
{
    // Blue 0, green 100, red 200 toward a black pixel at 128: d = 0 - ((0 - k) x 128 >> 8).
    EXPECT_EQ(BlendTowardColour(0x00000000, 0x00C86400, 128), 0x00643200u);
    EXPECT_EQ(BlendTowardColour(0x00C80000, 0x00000000, 255), 0x00010000u); // 200 - 199
    EXPECT_EQ(BlendTowardColour(0x7F102030, 0x00FFFFFF, 0), 0x7F102030u);
    EXPECT_EQ(AddColour(0x00F0F0F0, 0x00FFFFFF, 255), 0x00FFFFFFu); // never past 255
    EXPECT_EQ(AddColour(0x00102030, 0x00808080, 128), 0x00506070u);
    // White leaves the pixel almost as it was: 255 x d >> 8.
    EXPECT_EQ(MultiplyColour(0x00C86400, 0x00FFFFFF, 255), 0x00C76300u);
    EXPECT_EQ(MultiplyColour(0x00C86400, 0x00000000, 255), 0x00000000u);
    EXPECT_EQ(MultiplyColour(0x00C86400, 0x00000000, 128), 0x00643200u); // 128 x d >> 8
}

TEST(FrameBuffer, PutPixelByMode)
{
    // Packed colours: red lowest, amount on top. The pixel is blue 10, green 20, red 30.
    struct Case
    {
        uint32_t colour;
        int32_t mode;
        uint32_t expected;
    } cases[] = {
        {0xFF0000C8, kDrawTranslucent, 0xFFC80000}, // stored whole, red and blue exchanged
        {0x000000C8, kDrawTranslucent, 0x001E140A}, // amount 0 leaves it
        {0x800000C8, kDrawTranslucent, 0x00730A05}, // red 30 - ((30 - 200) x 128 >> 8)
        {0x80646464, kDrawAdditive, 0x0050463C},    // each + 50
        {0xFF000000, kDrawMultiply, 0x00000000},    {0xFF0000C8, 8, 0x001E140A}, // unknown mode
    };
    for (const Case& c : cases)
    {
        FrameBuffer buffer(2, 2, 4);
        Paint(buffer, 0x001E140A);
        buffer.PutPixel(1, 1, c.colour, c.mode);
        EXPECT_EQ(PixelAt(buffer, 1, 1), c.expected) << std::hex << c.colour << " mode " << c.mode;
        EXPECT_EQ(PixelAt(buffer, 0, 1), 0x001E140Au);
    }
}

TEST(FrameBuffer, LinesAndRectanglesAreInclusiveAndClipped)
{
    FrameBuffer buffer(640, 480, 4);
    buffer.FillRect(0, 0, 640, 480, 0xFF336699, kDrawTranslucent);
    EXPECT_EQ(PixelAt(buffer, 0, 0), 0xFF996633u);
    EXPECT_EQ(PixelAt(buffer, 639, 479), 0xFF996633u);

    FrameBuffer small(6, 4, 4);
    small.PutPixel(-1, 0, 0xFFFFFFFF, kDrawTranslucent);
    small.PutPixel(6, 0, 0xFFFFFFFF, kDrawTranslucent);
    small.DrawHLine(4, 2, 0, 0xFFFFFFFF, kDrawTranslucent); // x1 > x2 draws nothing
    small.DrawVLine(2, 3, 1, 0xFFFFFFFF, kDrawTranslucent);
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 6; ++x)
            ASSERT_EQ(PixelAt(small, x, y), 0u);
    small.DrawHLine(-3, 1, 0, 0xFF000001, kDrawTranslucent);
    small.DrawVLine(5, 2, 9, 0xFF000002, kDrawTranslucent);
    small.FillRect(2, 1, 3, 2, 0xFF000003, kDrawTranslucent);
    const char* expected[] = {"11....", "..33..", "..33.2", ".....2"};
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 6; ++x)
        {
            const char want = expected[y][x];
            EXPECT_EQ(PixelAt(small, x, y), want == '.' ? 0u : 0xFF000000u | (want - '0') << 16)
                << x << "," << y;
        }
}

TEST(ClipRectPair, KeepsBothRectanglesInStep)
{
    struct Case
    {
        Rect a, aBounds, b, bBounds, expectedA, expectedB;
    } cases[] = {
        // Inside both: unchanged.
        {{10, 10, 20, 20},
         {0, 0, 640, 480},
         {0, 0, 10, 10},
         {0, 0, 10, 10},
         {10, 10, 20, 20},
         {0, 0, 10, 10}},
        // The destination reaches past the right and bottom edges.
        {{635, 475, 645, 485},
         {0, 0, 640, 480},
         {0, 0, 10, 10},
         {0, 0, 10, 10},
         {635, 475, 640, 480},
         {0, 0, 5, 5}},
        // The destination starts off the top left.
        {{-3, -4, 7, 6},
         {0, 0, 640, 480},
         {0, 0, 10, 10},
         {0, 0, 10, 10},
         {0, 0, 7, 6},
         {3, 4, 10, 10}},
        // The source reaches past its cel: the destination shrinks with it.
        {{100, 100, 110, 110},
         {0, 0, 640, 480},
         {5, 0, 15, 10},
         {0, 0, 10, 10},
         {100, 100, 105, 110},
         {5, 0, 10, 10}},
        // Entirely off screen.
        {{700, 0, 710, 10}, {0, 0, 640, 480}, {0, 0, 10, 10}, {0, 0, 10, 10}, {}, {}},
        // Different widths.
        {{0, 0, 10, 10}, {0, 0, 640, 480}, {0, 0, 9, 10}, {0, 0, 10, 10}, {}, {}},
    };
    for (Case& c : cases)
    {
        ClipRectPair(c.a, c.aBounds, c.b, c.bBounds);
        EXPECT_EQ(c.a, c.expectedA);
        EXPECT_EQ(c.b, c.expectedB);
    }
}
} // namespace
