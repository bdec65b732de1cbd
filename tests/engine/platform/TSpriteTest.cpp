/*
 * Checks sprite decoding and drawing by building pictures in memory, run by run, and comparing the
 * results with exact pixel values. A test describes a picture with the tex helpers and encodes it;
 * a sprite is made from the bytes, and the fixture draws its first cel onto a flat background and
 * returns the pixels. The draw alpha, screen palette, debug sink and message box handler are
 * global, so TearDown resets them after the drawing tests. Damaged, cut and missing pictures must
 * still give a usable sprite object.
 */
#include "engine/platform/TSprite.h"

#include "engine/platform/FrameBuffer.h"
#include "engine/platform/SystemMessageBox.h"
#include "engine/platform/VPalette.h"
#include "tests/engine/platform/ResourceFixture.h"
#include "tests/engine/platform/TexWriter.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>

namespace
{
using fixture::Trace;
using namespace tex;

// The background every drawing test starts from: red 30, green 20, blue 10.
constexpr uint32_t kBackground = 0x001E140A;

// Palette entries, as red, green, blue, and the pixel each gives in frame-buffer order.
Picture WithPalette(Picture picture)
{
    // Entries not set here or by the caller stay black, because the palette array starts at zero.
    // A test that needs its own colour at 1 to 4 or 10 to 59 must encode its picture without this
    // helper.
    picture.palette[1] = {200, 100, 0}; // 0x00C86400
    picture.palette[2] = {0, 0, 255};   // 0x000000FF
    picture.palette[3] = {255, 255, 255};
    picture.palette[4] = {50, 60, 70}; // 0x00323C46
    for (int i = 10; i < 60; ++i)
        picture.palette[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i),
                              static_cast<uint8_t>(i)};
    return picture;
}

uint32_t Grey(int i)
{
    // The product copies the value into all three colour bytes: 11 (0x0B) gives 0x000B0B0B. It
    // holds for 0 to 255; a larger value would carry into the next channel.
    return static_cast<uint32_t>(i) * 0x010101u;
}

class TSpriteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Trace().clear();
        SetDebugSink(fixture::CaptureTrace);
        // A box turns into a test failure, and IDOK comes back at once so that the run doesn't
        // wait for an answer.
        SetMessageBoxHandler(
            [](const char* text, const char*, uint32_t) -> int32_t
            {
                ADD_FAILURE() << "a message box opened while drawing: " << text;
                return IDOK;
            });
    }
    void TearDown() override
    {
        // Tests change the draw alpha and may register a VPalette from their own stack. Without
        // these resets the next test would inherit the alpha or a pointer to a destroyed palette.
        CurrentDrawAlpha = 255;
        VPalette::SetScreen(nullptr);
        SetMessageBoxHandler(nullptr);
        SetDebugSink(nullptr);
    }

    std::unique_ptr<TSprite> Sprite(const Picture& picture)
    {
        return std::unique_ptr<TSprite>(fixture::MakeSprite(WithPalette(picture).Encode()));
    }

    // Draws cel 0 of loop 0 whole at (x, y) into a buffer of the background colour.
    std::vector<uint32_t> Draw(const TSprite& sprite, int32_t width, int32_t height, int32_t x = 0,
                               int32_t y = 0, uint32_t background = kBackground)
    {
        // Both rectangles have the cel's size. A negative x or y puts the cel's start off the
        // buffer and leaves the clipping to DrawCel.
        const int32_t celWidth = sprite.GetCelWidth(0, 0);
        const int32_t celHeight = sprite.GetCelHeight(0, 0);
        return DrawPart(sprite, width, height, {x, y, x + celWidth, y + celHeight},
                        {0, 0, celWidth, celHeight}, background);
    }

    // Draws the source part of the cel and returns the whole buffer row by row, so pixel (x, y) is
    // at index y * width + x.
    std::vector<uint32_t> DrawPart(const TSprite& sprite, int32_t width, int32_t height,
                                   Rect destination, Rect source, uint32_t background = kBackground)
    {
        FrameBuffer buffer(width, height, 4);
        // The fill lets a pixel that the draw left alone be told from one drawn black.
        for (int32_t row = 0; row < height; ++row)
            for (int32_t column = 0; column < width; ++column)
                std::memcpy(buffer.RowAddress(row) + 4 * column, &background, 4);
        sprite.DrawCel(0, 0, buffer, destination, source);
        std::vector<uint32_t> pixels(width * height);
        for (int32_t row = 0; row < height; ++row)
            std::memcpy(&pixels[row * width], buffer.RowAddress(row), 4 * width);
        return pixels;
    }
};

TEST_F(TSpriteTest, EveryRunTypeAndBlendModeDrawsItsArithmetic)
{
    // The second pixel often tests an extreme. In the additive row white gives 30 + 254 = 284,
    // which is held at 255; in the multiplying row it gives 255 x 30 >> 8 = 29, one darker than
    // the background; in the screen row black adds nothing.
    struct Case
    {
        const char* what;
        Bytes row;
        uint8_t drawAlpha;
        uint32_t background;
        std::vector<uint32_t> expected;
    } cases[] = {
        {"transparent", Row({Transparent(2)}), 255, kBackground, {kBackground, kBackground}},
        {"opaque", Row({Opaque({1, 2})}), 255, kBackground, {0x00C86400, 0x000000FF}},
        {"opaque at draw alpha 128", Row({Opaque({1, 1})}), 128, 0, {0x00643200, 0x00643200}},
        {"translucent alpha 0 and 255",
         Row({Translucent({{1, 0}, {1, 255}})}),
         255,
         0,
         {0, 0x00C86400}},
        // 255 x 128 / 255 = 128 over black: half of (200, 100, 0).
        {"translucent at draw alpha 128",
         Row({Translucent({{1, 255}, {1, 0}})}),
         128,
         0,
         {0x00643200, 0}},
        {"one colour", Row({Fill(2, 4)}), 255, kBackground, {0x00323C46, 0x00323C46}},
        // Each channel d + (k x 255 >> 8): 30 + 49, 20 + 59, 10 + 69.
        {"additive", Row({Additive({4, 3})}), 255, kBackground, {0x004F4F4F, 0x00FFFFFF}},
        // ((255 - ((255 - k) x 255 >> 8)) x d) >> 8: red 51 x 30 >> 8, green 61 x 20, blue 71 x 10.
        {"multiplying", Row({Multiply({4, 3})}), 255, kBackground, {0x00050402, 0x001D1309}},
        // The colour multiplied by the screen, (6, 4, 3), then added: (30 + 5, 20 + 3, 10 + 2).
        {"colour times screen, added",
         Row({Screen({4, 0})}),
         255,
         kBackground,
         {0x0023170C, kBackground}},
        {"additive at draw alpha 128",
         Row({Additive({4, 3})}),
         128,
         kBackground,
         {0x0037322D, 0x009D9389}}, // + 25, 30, 35 and + 127
    };
    for (const Case& c : cases)
    {
        auto sprite = Sprite(OneCel(2, 1, c.row));
        // DrawCel takes no alpha argument, so the global must be set before Draw. At 128 over
        // black, an opaque (200, 100, 0) becomes (100, 50, 0), or 0x00643200.
        CurrentDrawAlpha = c.drawAlpha;
        EXPECT_EQ(Draw(*sprite, 2, 1, 0, 0, c.background), c.expected) << c.what;
        EXPECT_FALSE(sprite->IsBad()) << c.what;
    }
}

TEST_F(TSpriteTest, ASourceStartingInsideARunDrawsOnlyTheRestOfIt)
{
    // Greys 10 to 12 fill columns 0 to 2, column 3 is a gap and grey 13 fills columns 4 to 6. A
    // source from 1 to 5 therefore skips one index of the first run and takes one pixel of the
    // last.
    auto sprite = Sprite(OneCel(7, 1, Row({Opaque({10, 11, 12}), Transparent(1), Fill(3, 13)})));
    const uint32_t b = kBackground;
    struct Case
    {
        Rect source;
        std::vector<uint32_t> expected;
    } cases[] = {
        {{1, 0, 5, 1}, {Grey(11), Grey(12), b, Grey(13)}},
        {{3, 0, 7, 1}, {b, Grey(13), Grey(13), Grey(13)}},
        {{5, 0, 7, 1}, {Grey(13), Grey(13), b, b}},
        {{4, 0, 6, 1}, {Grey(13), Grey(13), b, b}},
    };
    // The destination is as wide as the source, so a two-column source must leave the last two
    // pixels of the buffer as background.
    for (const Case& c : cases)
        EXPECT_EQ(DrawPart(*sprite, 4, 1, {0, 0, c.source.Width(), 1}, c.source), c.expected)
            << c.source.left;
}

TEST_F(TSpriteTest, ACelPartlyOffTheBufferDrawsOnlyTheVisiblePartInPlace)
{
    // Pixel (x, y) of the cel is grey 10 + 10 y + x.
    Picture picture;
    Cel cel{4, 4, 0, 0, {}};
    for (uint8_t y = 0; y < 4; ++y)
    {
        const uint8_t first = static_cast<uint8_t>(10 + 10 * y);
        cel.rows.push_back(
            Row({Opaque({first, uint8_t(first + 1), uint8_t(first + 2), uint8_t(first + 3)})}));
    }
    picture.loops.push_back({cel});
    auto sprite = Sprite(picture);
    const uint32_t b = kBackground;

    // At (-2, -1) buffer pixel (0, 0) shows cel pixel (2, 1): 10 + 10 + 2 = 22. The cel ends in
    // buffer column 1, so column 2 keeps the background.
    EXPECT_EQ(Draw(*sprite, 3, 3, -2, -1), (std::vector<uint32_t>{Grey(22), Grey(23), b, //
                                                                  Grey(32), Grey(33), b, //
                                                                  Grey(42), Grey(43), b}));
    EXPECT_EQ(Draw(*sprite, 3, 3, 2, 1), (std::vector<uint32_t>{b, b, b,        //
                                                                b, b, Grey(10), //
                                                                b, b, Grey(20)}));
    // Right and bottom edges are exclusive: a cel at x = 3 starts just past the buffer, and one at
    // (-4, -4) ends just before it.
    EXPECT_EQ(Draw(*sprite, 3, 3, 3, 0), std::vector<uint32_t>(9, b));
    EXPECT_EQ(Draw(*sprite, 3, 3, -4, -4), std::vector<uint32_t>(9, b));
    // A destination taller than its source draws only the source's rows.
    EXPECT_EQ(DrawPart(*sprite, 2, 3, {0, 0, 2, 3}, {1, 2, 3, 4}),
              (std::vector<uint32_t>{Grey(31), Grey(32), Grey(41), Grey(42), b, b}));
}

TEST_F(TSpriteTest, PixelQueriesTellTypeColourAndSolidity)
{
    // The queries read the second of two equal rows, so the first has to be stepped over. Eight
    // one-pixel runs fill columns 0 to 7, and the zero-count run ends the row before column 8.
    auto sprite =
        Sprite(OneCel(9, 2,
                      Row({Transparent(1), Opaque({1}), Translucent({{2, 77}}), Fill(1, 3),
                           Additive({4}), Multiply({4}), Screen({4}), Opaque({1}), End()})));
    // Colours here run alpha, blue, green, red from the high byte down, unlike the frame buffer:
    // (200, 100, 0) is 0xFF0064C8 here and 0x00C86400 when drawn. The translucent pixel carries
    // its own alpha, 77 or 0x4D.
    struct Case
    {
        int32_t x;
        int32_t solid;
        int32_t type;
        uint32_t colour;
    } cases[] = {
        {0, 0, 1, 0x00000000},
        {1, 1, 2, 0xFF0064C8},
        {2, 0, 4, 0x4DFF0000},
        {3, 1, 8, 0xFFFFFFFF},
        {4, 0, 16, 0xFF463C32},
        {5, 0, 32, 0xFF463C32},
        {6, 0, 64, 0x00463C32},
        {7, 1, 2, 0xFF0064C8}, // an opaque run after effect runs is still
                               // hit
        {8, 0, 1, 0x00000000}, // past the row's end
        {9, 0, 1, 0x00000000}, // past the cel
    };
    for (const Case& c : cases)
    {
        // Neither starting value is an expected result, so GetPixel has to write both outputs even
        // for a column past the cel.
        uint32_t colour = 1;
        int32_t type = 0;
        sprite->GetPixel(0, 0, c.x, 1, &colour, &type);
        EXPECT_EQ(sprite->IsPixelSolid(0, 0, c.x, 1), c.solid) << c.x;
        EXPECT_EQ(type, c.type) << c.x;
        EXPECT_EQ(colour, c.colour) << c.x;
    }
    EXPECT_EQ(sprite->IsPixelSolid(0, 0, 1, 2), 0);
    EXPECT_EQ(sprite->IsPixelSolid(0, 1, 1, 1), 0);
    EXPECT_EQ(sprite->IsPixelSolid(-1, 0, 1, 1), 0);
}

TEST_F(TSpriteTest, LoopsAndCelsKeepTheirSizesAndOffsets)
{
    Picture picture;
    // A cel of height 0 has no rows but still counts. Negative offsets are stored as 16-bit words
    // and must come back signed.
    picture.loops = {{Cel{1, 1, -3, 7, {Row({Fill(1, 1)})}}, Cel{2, 0, 0, 0, {}}},
                     {Cel{3, 1, 5, -2, {Row({Fill(3, 2)})}}}};
    auto sprite = Sprite(picture);
    EXPECT_EQ(sprite->GetLoopCount(), 2);
    EXPECT_EQ(sprite->GetCelCount(0), 2);
    EXPECT_EQ(sprite->GetCelCount(1), 1);
    EXPECT_EQ(sprite->GetCelOffsetX(0, 0), -3);
    EXPECT_EQ(sprite->GetCelOffsetY(0, 0), 7);
    EXPECT_EQ(sprite->GetCelWidth(1, 0), 3);
    EXPECT_EQ(sprite->GetCelOffsetY(1, 0), -2);
    EXPECT_EQ(sprite->GetCelWidth(2, 0), 0);
    EXPECT_EQ(sprite->GetCelCount(2), 0);
}

TEST_F(TSpriteTest, ADamagedCelDrawsNothingAndNoBoxOpens)
{
    // The second row promises five indices and holds two. The third has a complete one-pixel run,
    // then a lone byte where a three-byte header should be. The last covers one column of three
    // with no zero-count run.
    struct Case
    {
        const char* what;
        Bytes row;
    } cases[] = {
        {"an unknown run type", Row({Opaque({1}), tex::Run(3, 1, {1})})},
        {"a payload past the row", Bytes{2, 5, 0, 1, 2}},
        {"a run header past the row", Bytes{2, 1, 0, 1, 2}},
        {"a row that stops short without ending", Row({Opaque({1})})},
    };
    for (const Case& c : cases)
    {
        Picture picture = OneCel(3, 2, Row({Fill(3, 1)}));
        // Row 0 stays sound, so six background pixels show that one damaged row stops the whole
        // cel from drawing.
        picture.loops[0][0].rows[1] = c.row;
        picture.loops[0].push_back(OneCel(1, 1, Row({Fill(1, 2)})).loops[0][0]);
        Trace().clear();
        auto sprite = Sprite(picture);
        EXPECT_TRUE(sprite->IsBad()) << c.what;
        EXPECT_EQ(Draw(*sprite, 3, 2), std::vector<uint32_t>(6, kBackground)) << c.what;
        EXPECT_EQ(sprite->IsPixelSolid(0, 0, 0, 0), 0) << c.what;
        // The sound cel after it still draws.
        FrameBuffer buffer(1, 1, 4);
        sprite->DrawCel(0, 1, buffer, {0, 0, 1, 1}, {0, 0, 1, 1});
        EXPECT_EQ(*reinterpret_cast<uint32_t*>(buffer.RowAddress(0)), 0x000000FFu) << c.what;
        EXPECT_EQ(Trace().find("Texture decompression failed!"), 0u) << c.what;
        EXPECT_EQ(Trace().find('\n'), Trace().size() - 1) << "traced once: " << c.what;
    }
}

TEST_F(TSpriteTest, APictureCutShortKeepsWhatCameBeforeTheCut)
{
    Picture picture = OneCel(2, 1, Row({Fill(2, 1)}));
    picture.loops.push_back(OneCel(2, 3, Row({Fill(2, 2)})).loops[0]);
    // This is 830 bytes: 778 up to the end of the loop count, 20 for the first loop and 32 for the
    // second. The cuts at 829, 824 and 816 all fall in the second loop's rows, after its cel
    // header, and that cel is dropped whole.
    const Bytes whole = WithPalette(picture).Encode();
    for (std::size_t cut : {whole.size() - 1, whole.size() - 6, whole.size() - 14})
    {
        auto sprite = std::unique_ptr<TSprite>(
            fixture::MakeSprite(Bytes(whole.begin(), whole.begin() + cut)));
        EXPECT_TRUE(sprite->IsBad());
        EXPECT_EQ(sprite->GetLoopCount(), 2);
        EXPECT_EQ(sprite->GetCelCount(1), 0);
        EXPECT_EQ(Draw(*sprite, 2, 1), (std::vector<uint32_t>{0x00C86400, 0x00C86400}));
    }
    // The loop count occupies bytes 776 and 777, so even a cut at 777 leaves it incomplete.
    for (std::size_t cut : {std::size_t{0}, std::size_t{100}, std::size_t{777}})
    {
        auto sprite = std::unique_ptr<TSprite>(
            fixture::MakeSprite(Bytes(whole.begin(), whole.begin() + cut)));
        EXPECT_EQ(sprite->GetLoopCount(), 0) << cut;
        EXPECT_EQ(sprite->GetCelWidth(0, 0), 0) << cut;
    }
    // Counts far beyond the bytes are not believed.
    Bytes wild = WithPalette(Picture{}).Encode();
    // The picture now claims 32767 loops, then 65535 cels in the first, and its cel header breaks
    // off after the height. The loop is kept without cels.
    wild[776] = 0xFF;
    wild[777] = 0x7F;
    wild.insert(wild.end(), {0xFF, 0xFF, 1, 0, 0xFF, 0x7F});
    auto sprite = std::unique_ptr<TSprite>(fixture::MakeSprite(wild));
    EXPECT_EQ(sprite->GetLoopCount(), 1);
    EXPECT_EQ(sprite->GetCelCount(0), 0);
}

TEST_F(TSpriteTest, TheDrawingPaletteFollowsTheScreenGamma)
{
    Picture picture = OneCel(1, 1, Row({Fill(1, 5)}));
    picture.palette[5] = {128, 0, 255};
    VPalette screen;
    screen.SetGamma(1.5);
    VPalette::SetScreen(&screen);
    auto sprite = std::unique_ptr<TSprite>(fixture::MakeSprite(picture.Encode()));
    // 255 x (128 / 255)^(1 / 1.5) is about 161, or 0xA1, while 0 and 255 stay put. The sprite
    // takes the screen's gamma when it is made, so SetScreen has to come first.
    EXPECT_EQ(sprite->GetDrawingPalette()[5], 0x00A100FFu);
    // Getting 128 back shows that the gamma is applied to the picture's own palette, not to the
    // 161 already computed.
    sprite->ApplyGamma(1.0);
    EXPECT_EQ(sprite->GetDrawingPalette()[5], 0x008000FFu);
    EXPECT_EQ(screen.GetGamma(), 1.5);
    sprite->ApplyGamma(3.0);
    EXPECT_EQ(sprite->GetDrawingPalette()[5] & 0xFF, 0xFFu);
}

class TSpriteResourceTest : public fixture::ProgramFolderTest
{
};

TEST_F(TSpriteResourceTest, AMissingPictureHasNoLoopsAndDrawsNothing)
{
    ResourceManager* manager = application->MakeDefaultManager();
    auto* sprite = dynamic_cast<TSprite*>(manager->Get(kResourceTex, 1256));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetLoopCount(), 0);
    EXPECT_EQ(sprite->GetCelHeight(0, 0), 0);
    FrameBuffer buffer(2, 2, 4);
    sprite->DrawCel(0, 0, buffer, {0, 0, 2, 2}, {0, 0, 2, 2});
    EXPECT_EQ(*reinterpret_cast<uint32_t*>(buffer.RowAddress(0)), 0u);
    // A missing picture is empty, not bad, unlike one that was cut short.
    EXPECT_FALSE(sprite->IsBad());
}
} // namespace
