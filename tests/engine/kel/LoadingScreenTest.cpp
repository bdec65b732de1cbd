// A room change shows the loading picture on black before the old room goes and the new one is
// built.

#include "engine/kel/kelGame.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/FrameBuffer.h"
#include "engine/platform/List.h"
#include "tests/engine/platform/TexWriter.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/PngReader.h"

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace
{
// The debug sink is a plain function with no object behind it, so the collected text lives in a
// static that both the sink and the tests can reach.
std::string& Trace()
{
    static std::string text;
    return text;
}

void CaptureTrace(const char* text)
{
    Trace() += text;
}

class LoadingScreenTest : public test_support::HeadlessTest
{
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        // The static text outlives each test, so it is emptied before the sink starts adding to
        // it.
        Trace().clear();
        SetDebugSink(CaptureTrace);
    }
    void TearDown() override
    {
        // The sink is removed first, so output from the base teardown is not collected.
        SetDebugSink(nullptr);
        HeadlessTest::TearDown();
    }

    // Changes rooms on a screen that held something else, and reads back the picture the first
    // copy to the screen showed.
    test_support::PngImage ShowLoadingScreen()
    {
        MakeApplication<test_support::ResourceLoopApplication>();
        const FrameBuffer& frameBuffer = *GameWindow().GetFrameBuffer();
        // Every byte becomes 0x77, so black in the dump can only come from the loading screen and
        // not from an untouched buffer.
        for (int32_t y = 0; y < frameBuffer.GetHeight(); ++y)
            std::memset(frameBuffer.RowAddress(y), 0x77, frameBuffer.GetRowBytes());
        const std::string dump = (folder.Path() / "loading.png").string();
        // The dump must be set up before the room change, because it captures the first copy to
        // the screen. Clearing the blits makes entry 0 that same copy.
        platform.AddDump(1, dump, 1);
        platform.ClearBlits();
        {
            kelGame game;
            game.ChangeRoom(5);
            EXPECT_EQ(TheApplication->GetResourceManager()->GetNodes()->First(), nullptr)
                << "the picture is released and purged with the rest";
        }
        EXPECT_FALSE(platform.GetBlits().empty());
        EXPECT_EQ(platform.GetBlits().at(0).source, (Rect{0, 0, 640, 480}));
        std::ifstream file(dump, std::ios::binary);
        std::string error;
        const auto image =
            test_support::PngReader(std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {}))
                .Read(error);
        EXPECT_TRUE(image) << error;
        // A picture that could not be read comes back as an empty image, so callers assert the
        // width before they index its pixels.
        return image.value_or(test_support::PngImage{});
    }
};

uint32_t PixelAt(const test_support::PngImage& image, int32_t x, int32_t y)
{
    // Three bytes per pixel, row after row: (318, 239) starts at (239 * 640 + 318) * 3 = 459834.
    const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 3;
    return image.rgb[at] << 16 | image.rgb[at + 1] << 8 | image.rgb[at + 2];
}

TEST_F(LoadingScreenTest, CelZeroOfTheLoadingPictureIsCentredOnBlack)
{
    // Five by three, so that the halves round toward zero; the cel's offsets do not move it.
    tex::Picture picture;
    picture.palette[1] = {255, 0, 0};
    picture.palette[2] = {0, 0, 255};
    tex::Cel cel{5, 3, 7, -3, {}};
    // Each row reads red, blue, red, a hole, blue. The hole must show the black ground.
    for (int row = 0; row < 3; ++row)
        cel.rows.push_back(
            tex::Row({tex::Opaque({1, 2, 1}), tex::Transparent(1), tex::Fill(1, 2)}));
    // A second cel of another size and plain red, so drawing the wrong cel would be noticed.
    tex::Cel other{2, 2, 0, 0, {tex::Row({tex::Fill(2, 1)}), tex::Row({tex::Fill(2, 1)})}};
    picture.loops = {{cel, other}};
    std::filesystem::create_directories(folder.Path() / "resource");
    const std::vector<uint8_t> bytes = picture.Encode();
    // The string is built from both iterators because the encoded bytes may include zeros, which
    // would end a C string early.
    folder.Write("resource/1256.TEX", std::string(bytes.begin(), bytes.end()));

    const test_support::PngImage image = ShowLoadingScreen();
    ASSERT_EQ(image.width, 640u);
    const uint32_t red = 0xFF0000, blue = 0x0000FF;
    const uint32_t row[5] = {red, blue, red, 0, blue};
    for (int32_t y = 0; y < 480; ++y)
        for (int32_t x = 0; x < 640; ++x)
        {
            // Half of 5 is 2 and half of 3 is 1, so the cel starts at 320 - 2 = 318 and 240 - 1 =
            // 239. Applying the offsets 7 and -3 would fail here.
            const bool inside = x >= 318 && x < 323 && y >= 239 && y < 242;
            ASSERT_EQ(PixelAt(image, x, y), inside ? row[x - 318] : 0u) << x << "," << y;
        }
    EXPECT_EQ(Trace().find("Resource not found: TEX"), std::string::npos) << Trace();
}

TEST_F(LoadingScreenTest, WithoutTheLoadingPictureTheScreenGoesBlack)
{
    // No picture was written for this test, so the load fails, but the grey screen must still be
    // cleared and copied.
    const test_support::PngImage image = ShowLoadingScreen();
    ASSERT_EQ(image.width, 640u);
    for (std::size_t i = 0; i < image.rgb.size(); ++i)
        ASSERT_EQ(image.rgb[i], 0) << i;
    // The missing picture is reported in the trace by type and number and does not stop the room
    // change.
    EXPECT_NE(Trace().find("Resource not found: TEX 1256\n"), std::string::npos) << Trace();
}
} // namespace
