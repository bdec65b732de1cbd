/*
 * Known pixels are drawn into a four-byte-per-pixel frame buffer, encoded as PNG and decoded again
 * by the test reader, so every expected value can be worked out from what was drawn. A tiny
 * picture encoded in memory pins the channel and row order. A full-size one goes through a file on
 * disk and pins the compression, the row filters and the result of a failed write.
 */
#include "engine/platform/headless/PngWriter.h"

#include "engine/platform/FrameBuffer.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/PngReader.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace
{
using test_support::PngReader;

void PutPixel(FrameBuffer& frameBuffer, int32_t x, int32_t y, uint8_t red, uint8_t green,
              uint8_t blue)
{
    // Pixels lie four bytes apart, blue first; the fourth byte is left alone and no expectation
    // looks at it.
    uint8_t* pixel = frameBuffer.RowAddress(y) + x * 4;
    pixel[0] = blue;
    pixel[1] = green;
    pixel[2] = red;
}

TEST(PngWriter, SmallPictureReadsBackTopRowFirstInRgb)
{
    FrameBuffer frameBuffer(3, 2, 4);
    PutPixel(frameBuffer, 0, 0, 255, 0, 0);
    PutPixel(frameBuffer, 2, 0, 0, 0, 255);
    PutPixel(frameBuffer, 1, 1, 10, 20, 30);
    std::string error;
    const auto image = PngReader(EncodePng(frameBuffer)).Read(error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 3u);
    EXPECT_EQ(image->height, 2u);
    // The three pixels never drawn are expected as zeros, so this also relies on a new frame
    // buffer starting out black.
    EXPECT_EQ(image->rgb, (std::vector<uint8_t>{255, 0, 0, 0, 0, 0, 0, 0, 255, //
                                                0, 0, 0, 10, 20, 30, 0, 0, 0}));
}

// A whole frame is compressed, and every row filter the encoder picks reads back.
TEST(PngWriter, FullPictureIsCompressedAndReadsBack)
{
    FrameBuffer frameBuffer(640, 480, 4);
    for (int32_t y = 0; y < 480; ++y)
        for (int32_t x = 0; x < 640; ++x)
            PutPixel(frameBuffer, x, y, static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                     static_cast<uint8_t>(x ^ y));
    test_support::TemporaryFolder folder;
    const std::string path = (folder.Path() / "frame.png").string();
    ASSERT_TRUE(WritePng(path, frameBuffer));
    // The limit is a quarter of the 921600 raw RGB bytes, that is 230400.
    EXPECT_LT(std::filesystem::file_size(path), 640u * 480 * 3 / 4);
    std::ifstream file(path, std::ios::binary);
    std::string error;
    const auto image =
        PngReader(std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {})).Read(error);
    ASSERT_TRUE(image) << error;
    ASSERT_EQ(image->rgb.size(), 640u * 480 * 3);
    const size_t at = (size_t{300} * 640 + 200) * 3;
    EXPECT_EQ(image->rgb[at], 200);
    // The byte drawn holds only the low eight bits: 300 becomes 44, and 200 ^ 300 = 484 becomes
    // 228 on the next line.
    EXPECT_EQ(image->rgb[at + 1], static_cast<uint8_t>(300));
    EXPECT_EQ(image->rgb[at + 2], static_cast<uint8_t>(200 ^ 300));

    // The folder "missing" is never created, so the file cannot be opened and the write must
    // report failure.
    EXPECT_FALSE(WritePng((folder.Path() / "missing" / "frame.png").string(), frameBuffer));
}
} // namespace
