// Text in the default font, drawn from the generated resources on the headless back end and
// dumped to a PNG a person can look at: the ink of every glyph lies where the font's metrics put
// it, and no two letters look alike.

#include "engine/kel/kelFontData.h"
#include "engine/kel/kelRoom.h"
#include "engine/kel/kelText.h"
#include "engine/platform/FrameBuffer.h"
#include "engine/platform/ResourceManager.h"
#include "engine/platform/TSprite.h"
#include "engine/platform/Window.h"
#include "engine/platform/headless/PngWriter.h"
#include "tests/engine/kel/SceneFixture.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr int32_t kLeft = 10;
constexpr int32_t kTop = 20;
// Glyph pixels at least this opaque must leave a mark on the white ground.
constexpr uint32_t kVisibleAlpha = 64;
// Every letter and digit, in both cases and with the punctuation of ordinary messages.
const std::vector<std::string> kLines = {
    "The quick brown fox jumps over the lazy dog.",
    "PACK MY BOX WITH FIVE DOZEN LIQUOR JUGS!",
    "0123456789 $1,250.75 (50%) \"Yes\" - 'No'? a/b: c;",
};

// Where one character of the text was drawn: its glyph's rectangle in the sheet, and on screen.
struct Placed
{
    uint8_t c;
    Rect source;
    Rect screen;
};

class DefaultFontDumpTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        fs::copy_file(fs::path(TAVRIN_PROGRAM_DIR) / "VELMORA.PRF", folder.Path() / "VELMORA.PRF");
        StartScene(new kelRoom);
        std::string joined;
        for (const std::string& line : kLines)
            joined += (joined.empty() ? "" : "\n") + line;
        text = new kelText;
        text->SetWidth(620);
        text->SetHeight(100);
        text->SetColor(255, 255, 255);
        text->InitAt(kLeft, kTop, 1);
        text->SetText(joined.c_str());
        text->Show();
        RunFrames(1);

        ResourceManager* manager = TheApplication->GetResourceManager();
        Resource* resource = manager->Get(kResourceFont, kelText::kDefaultFont);
        ASSERT_TRUE(
            font.Read(static_cast<const uint8_t*>(resource->GetData()), resource->GetSize()));
        manager->Release(resource);
        sheet = static_cast<TSprite*>(manager->Get(kResourceTex, font.glyphPicture));
        ASSERT_GT(sheet->GetLoopCount(), 0);
    }

    void TearDown() override
    {
        if (sheet)
            TheApplication->GetResourceManager()->Release(sheet);
        SceneTest::TearDown();
    }

    // Each character at the pen position the font's advances give, line by line.
    std::vector<Placed> Layout() const
    {
        std::vector<Placed> placed;
        int32_t y = kTop;
        for (const std::string& line : kLines)
        {
            int32_t x = kLeft;
            for (const char character : line)
            {
                const auto c = static_cast<uint8_t>(character);
                const Rect source = font.Source(c);
                placed.push_back(
                    {c,
                     source,
                     {x, y, x + source.right - source.left, y + source.bottom - source.top}});
                x += font.Advance(c);
            }
            y += font.lineHeight;
        }
        return placed;
    }

    // The most opaque pixel any character's glyph puts at (x, y) of the screen.
    uint32_t GlyphAlphaAt(const std::vector<Placed>& placed, int32_t x, int32_t y) const
    {
        uint32_t alpha = 0;
        for (const Placed& p : placed)
        {
            if (x < p.screen.left || x >= p.screen.right || y < p.screen.top ||
                y >= p.screen.bottom)
                continue;
            uint32_t colour = 0;
            int32_t runType = 0;
            sheet->GetPixel(0, 0, p.source.left + x - p.screen.left,
                            p.source.top + y - p.screen.top, &colour, &runType);
            alpha = std::max(alpha, colour >> 24);
        }
        return alpha;
    }

    bool ScreenInk(int32_t x, int32_t y) { return PixelAt(x, y) != kWhite; }

    // The ink of one character's rectangle on screen, row by row.
    std::vector<bool> InkOf(const Placed& p)
    {
        std::vector<bool> ink;
        for (int32_t y = p.screen.top; y < p.screen.bottom; ++y)
            for (int32_t x = p.screen.left; x < p.screen.right; ++x)
                ink.push_back(ScreenInk(x, y));
        return ink;
    }

    kelText* text = nullptr;
    kelFontData font;
    TSprite* sheet = nullptr;
};
} // namespace

TEST_F(DefaultFontDumpTest, EachGlyphsInkLiesWhereTheMetricsPutItAndLettersDiffer)
{
    const fs::path dump =
        fs::path(TAVRIN_PROGRAM_DIR).parent_path() / "tests" / "dumps" / "default-font.png";
    fs::create_directories(dump.parent_path());
    ASSERT_TRUE(WritePng(dump.string(), *GameWindow().GetFrameBuffer())) << dump;

    const std::vector<Placed> placed = Layout();
    ASSERT_LT(placed.back().screen.right, kLeft + 620) << "every line fits the box";
    // Ink on screen only where a glyph's sheet has some, and wherever it has enough to see.
    for (int32_t y = kTop; y < kTop + 100; ++y)
        for (int32_t x = kLeft; x < kLeft + 620; ++x)
        {
            const uint32_t alpha = GlyphAlphaAt(placed, x, y);
            if (alpha >= kVisibleAlpha)
            {
                ASSERT_TRUE(ScreenInk(x, y)) << "glyph ink missing at " << x << "," << y;
            }
            if (alpha == 0)
            {
                ASSERT_FALSE(ScreenInk(x, y)) << "stray ink at " << x << "," << y;
            }
        }

    // Every letter, digit and mark leaves ink of its own.
    std::map<uint8_t, std::vector<bool>> inkByCharacter;
    for (const Placed& p : placed)
        if (p.c != ' ')
            inkByCharacter.emplace(p.c, InkOf(p));
    for (const auto& [c, ink] : inkByCharacter)
    {
        EXPECT_NE(std::count(ink.begin(), ink.end(), true), 0) << "'" << c << "' has no ink";
        for (const auto& [other, otherInk] : inkByCharacter)
            if (other > c)
            {
                EXPECT_NE(ink, otherInk) << "'" << c << "' looks like '" << other << "'";
            }
    }
}
