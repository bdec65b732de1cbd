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
    uint8_t* pixel = frameBuffer.RowAddress(y) + x * 4;
    pixel[0] = blue;
    pixel[1] = green;
    pixel[2] = red;
}

TEST(PngWriter, ChecksumsMatchKnownValues)
{
    const std::string iend = "IEND";
    EXPECT_EQ(Crc32(reinterpret_cast<const uint8_t*>(iend.data()), iend.size()), 0xAE426082u);
    const std::string word = "Wikipedia";
    EXPECT_EQ(Adler32(reinterpret_cast<const uint8_t*>(word.data()), word.size()), 0x11E60398u);
    const std::vector<uint8_t> ones(100000, 0xFF); // long enough for the deferred modulus
    EXPECT_EQ(Adler32(ones.data(), ones.size()), test_support::SlowAdler(ones));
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
    EXPECT_EQ(image->rgb, (std::vector<uint8_t>{255, 0, 0, 0, 0, 0, 0, 0, 255, //
                                                0, 0, 0, 10, 20, 30, 0, 0, 0}));
}

TEST(PngWriter, FullPictureSpansManyStoredBlocks)
{
    FrameBuffer frameBuffer(640, 480, 4);
    for (int32_t y = 0; y < 480; ++y)
        for (int32_t x = 0; x < 640; ++x)
            PutPixel(frameBuffer, x, y, static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                     static_cast<uint8_t>(x ^ y));
    test_support::TemporaryFolder folder;
    const std::string path = (folder.Path() / "frame.png").string();
    ASSERT_TRUE(WritePng(path, frameBuffer));
    std::ifstream file(path, std::ios::binary);
    std::string error;
    const auto image =
        PngReader(std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {})).Read(error);
    ASSERT_TRUE(image) << error;
    ASSERT_EQ(image->rgb.size(), 640u * 480 * 3);
    const size_t at = (size_t{300} * 640 + 200) * 3;
    EXPECT_EQ(image->rgb[at], 200);
    EXPECT_EQ(image->rgb[at + 1], static_cast<uint8_t>(300));
    EXPECT_EQ(image->rgb[at + 2], static_cast<uint8_t>(200 ^ 300));

    EXPECT_FALSE(WritePng((folder.Path() / "missing" / "frame.png").string(), frameBuffer));
}
} // namespace
