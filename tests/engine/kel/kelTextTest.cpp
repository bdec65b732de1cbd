/*
 * Checks how a text box wraps, aligns, fills, truncates and blinks its caret, using a made-up font
 * with letters ten pixels wide so that every expected width can be added up by hand. The fixture
 * writes the fonts and their glyph picture before it starts the room. The wrapping tests walk a
 * text by feeding each line's end back in as the next start. The drawing tests read screen pixels,
 * so they repaint or run a frame after changing the text.
 */
#include "engine/kel/kelText.h"

#include "engine/kel/CaretScript.h"
#include "engine/kel/kelRoom.h"
#include "engine/platform/ResourceManager.h"
#include "engine/platform/StartupFacts.h"
#include "engine/platform/Window.h"
#include "tests/engine/kel/SceneFixture.h"

#include <cstring>
#include <filesystem>
#include <string>

namespace
{
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0xFF0000;
constexpr int32_t kGlyphPicture = 800;
constexpr int16_t kLineHeight = 12;
// A font whose glyph count ends before the lower-case letters.
constexpr int32_t kShortFont = 40;

// Every letter is a 10 x 10 white square, the space 5 blank columns, the caret 2 red columns.
FontWriter TestFont(uint16_t glyphCount = 256)
{
    FontWriter font;
    font.picture = kGlyphPicture;
    font.lineHeight = kLineHeight;
    // The last four arguments are the top, left, bottom and right of the glyph in the picture,
    // with both ends included: columns 20 to 24 make the space 5 wide.
    for (int c = 'A'; c <= 'z'; ++c)
        font.SetGlyph(static_cast<uint8_t>(c), 0, 0, 9, 9);
    font.SetGlyph(' ', 0, 20, 9, 24);
    // The newline has a glyph as wide as the space, yet it adds nothing to a line: "AB\nCD"
    // measures 20 for its first line.
    font.SetGlyph('\n', 0, 20, 9, 24);
    font.SetGlyph('|', 0, 10, 9, 11);
    font.SetGlyph('/', 0, 0, 9, 9);
    font.glyphCount = glyphCount;
    return font;
}

tex::Picture GlyphPicture()
{
    tex::Picture picture;
    picture.palette[1] = {0xFF, 0xFF, 0xFF};
    picture.palette[2] = {0xFF, 0, 0};
    // Columns 0 to 9 hold the white letter, 10 and 11 the red caret, and the rest stay at index 0
    // so that the space has blank columns to use.
    std::vector<uint8_t> pixels(30 * 10, 0);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x)
            pixels[y * 30 + x] = x < 10 ? 1 : 2;
    AddCel(picture, 0, PixelCel(30, 10, pixels));
    return picture;
}

struct Line
{
    int32_t start;
    // Where the search for the following line begins. That line may start later, because spaces at
    // the break are skipped: a next of 9 can be followed by a start of 10.
    int32_t next;
    int32_t width;
    bool operator==(const Line&) const = default;
};

class kelTextTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        WriteFont(kelText::kDefaultFont, TestFont());
        WritePicture(kGlyphPicture, GlyphPicture());
        // The count is the code of 'a', so the last glyph is the one before it: 'A' is drawn and
        // 'a' is not.
        WriteFont(kShortFont, TestFont('a'));
        StartScene(new kelRoom);
    }

    kelText* ShownText(const char* string, int32_t x, int32_t y, int32_t width, int32_t height)
    {
        auto* text = new kelText;
        text->Init();
        text->MoveTo(x, y);
        text->SetWidth(width);
        text->SetHeight(height);
        text->SetText(string);
        text->Show();
        return text;
    }

    // Every wrapped line of the text.
    static std::vector<Line> Lines(kelText& text)
    {
        std::vector<Line> lines;
        int32_t lineStart = 0, next = 0, width = 0;
        // The cap of 20 lines ends the walk even if NextLine stops advancing.
        for (int32_t start = 0; lines.size() < 20; start = next)
        {
            text.NextLine(start, lineStart, next, width);
            if (lineStart >= static_cast<int32_t>(std::strlen(text.GetText())))
                break;
            lines.push_back({lineStart, next, width});
        }
        return lines;
    }

    // The left-most column at row `y` between x0 and x1 holding `colour`, or -1.
    int32_t FirstColumn(int32_t y, int32_t x0, int32_t x1, uint32_t colour)
    {
        for (int32_t x = x0; x < x1; ++x)
            if (PixelAt(x, y) == colour)
                return x;
        return -1;
    }
};
} // namespace

TEST_F(kelTextTest, WordsWrapAtTheLastSpaceThatFits)
{
    kelText* text = ShownText("AAAA BBBB CCCC", 0, 0, 100, 50);
    // Two words and their space take 40 + 5 + 40 = 85, and a third word would bring the line to
    // 130, over the box of 100. The space at the break is not counted in the width.
    EXPECT_EQ(Lines(*text), (std::vector<Line>{{0, 9, 85}, {10, 14, 40}}));
    EXPECT_EQ(text->GetWrappedHeight(), 2 * kLineHeight);
    EXPECT_EQ(text->GetWrappedWidth(), 85);
    EXPECT_EQ(text->GetTextWidth(), 130);
    // The second line starts one line height below the first.
    Repaint();
    // Glyphs are 10 rows high in a line of 12, so row 9 is the letter's last and rows 10 and 11
    // stay empty.
    EXPECT_EQ(PixelAt(0, 9), kWhite);
    EXPECT_EQ(PixelAt(0, 11), kBlack);
    EXPECT_EQ(PixelAt(0, kLineHeight), kWhite);
    EXPECT_EQ(PixelAt(40, kLineHeight), kBlack);
}

TEST_F(kelTextTest, LineBreaksForNewlinesLongWordsAndLeadingSpaces)
{
    struct Case
    {
        const char* text;
        int32_t box;
        std::vector<Line> lines;
    };
    // A line may fill its box exactly: " ABCDEFG" in 45 takes 5 + 40. A leading space is no place
    // to break, so that word is split instead. At least one character is taken per line even when
    // it is too wide, as in the box of 5, so the walk always moves on.
    const Case kCases[] = {
        {"AB\nCD", 1000, {{0, 3, 20}, {3, 5, 20}}},
        {"ABCDEFGHIJKL", 45, {{0, 4, 40}, {4, 8, 40}, {8, 12, 40}}},
        {"AB", 5, {{0, 1, 10}, {1, 2, 10}}},
        {" AB", 100, {{0, 3, 25}}},
        {" ABCDEFG", 45, {{0, 5, 45}, {5, 8, 30}}},
        // The break is at the last space seen, with the width before it.
        {"AB   CD", 25, {{0, 3, 25}, {5, 7, 20}}},
        // A path longer than the line breaks after its last separator that fits; a space on
        // the line is still the break, and a path that fits stays whole.
        {"AB/CD/EF", 45, {{0, 3, 30}, {3, 6, 30}, {6, 8, 20}}},
        {"A/B CD/EF", 45, {{0, 3, 30}, {4, 7, 30}, {7, 9, 20}}},
        {"A/B", 100, {{0, 3, 30}}},
    };
    for (const Case& c : kCases)
    {
        kelText* text = ShownText(c.text, 0, 0, c.box, 50);
        EXPECT_EQ(Lines(*text), c.lines) << c.text;
        delete text;
    }
}

TEST_F(kelTextTest, AlignmentPlacesTheLineInTheBox)
{
    struct Case
    {
        int32_t flags;
        int32_t left;
        int32_t top;
    };
    constexpr Case kCases[] = {
        {kelText::kAlignLeft | kelText::kAlignTop, 100, 100},
        {kelText::kAlignRight | kelText::kAlignTop, 141, 100},
        {kelText::kAlignCentre | kelText::kAlignMiddle, 120, 109},
        {kelText::kAlignLeft | kelText::kAlignBottom, 100, 119},
        // The last flag tested wins: centre over right, middle over bottom.
        {kelText::kAlignRight | kelText::kAlignCentre | kelText::kAlignBottom |
             kelText::kAlignMiddle,
         120, 109},
    };
    // The odd sizes show the rounding. Right is 100 + 51 - 10 = 141, and centre is 100 + 41 / 2 =
    // 120. Vertically the line height of 12 counts, not the glyph's 10: bottom is 100 + 31 - 12 =
    // 119 and middle is 100 + 19 / 2 = 109.
    kelText* text = ShownText("A", 100, 100, 51, 31);
    for (const Case& c : kCases)
    {
        text->SetAlignment(c.flags);
        Repaint();
        EXPECT_EQ(FirstColumn(c.top, 100, 151, kWhite), c.left) << c.flags;
        EXPECT_EQ(PixelAt(c.left + 9, c.top + 9), kWhite) << c.flags;
        EXPECT_NE(PixelAt(c.left + 10, c.top + 9), kWhite) << c.flags;
        EXPECT_NE(PixelAt(c.left, c.top - 1), kWhite) << c.flags;
    }
    // The offset moves the letter 3 right and 2 up, so it starts at row 98 and row 100 still
    // crosses it.
    text->SetTextOffset(3, -2);
    text->SetAlignment(kelText::kAlignLeft | kelText::kAlignTop);
    Repaint();
    EXPECT_EQ(PixelAt(103, 100), kWhite);
    EXPECT_NE(PixelAt(102, 100), kWhite);
}

TEST_F(kelTextTest, TheColourFillsTheBoxAndBlackMeansNone)
{
    kelText* text = ShownText("A", 100, 100, 40, 20);
    text->SetColor(255, 255, 204);
    Repaint();
    EXPECT_EQ(PixelAt(139, 119), 0xFFFFCCu);
    // The letter is drawn over the fill.
    EXPECT_EQ(PixelAt(105, 105), kWhite);
    text->SetColor(0, 0, 0);
    EXPECT_FALSE(text->HasFill());
    Repaint();
    EXPECT_EQ(PixelAt(139, 119), kBlack);
}

TEST_F(kelTextTest, AMissingFontFallsBackToFontTwo)
{
    kelText* text = ShownText("AB", 0, 0, 100, 20);
    text->SetFont(77);
    EXPECT_EQ(text->GetFont(), kelText::kDefaultFont);
    EXPECT_EQ(text->GetLineHeight(), kLineHeight);
    // A line height set by hand outlives a later font change, even one that ends in the fallback
    // font.
    text->SetLineHeight(20);
    text->SetFont(31);
    EXPECT_EQ(text->GetLineHeight(), 20);
}

TEST_F(kelTextTest, WithoutFontTwoNothingIsDrawn)
{
    std::filesystem::remove(ProgramFolder + "resource/2.FNT");
    // The font may already be loaded, so removing its file is not enough; the purge makes the next
    // request look for the file again.
    TheApplication->GetResourceManager()->Purge(0);
    kelText* text = ShownText("AB", 0, 0, 100, 20);
    EXPECT_EQ(text->GetLineHeight(), 0);
    // A character without a glyph still counts one pixel, so two characters measure 2.
    EXPECT_EQ(text->GetTextWidth(), 2);
    Repaint();
    EXPECT_EQ(PixelAt(0, 0), kBlack);
}

TEST_F(kelTextTest, CharactersPastTheGlyphCountDrawNothing)
{
    kelText* text = ShownText("Aa", 0, 0, 100, 20);
    text->SetFont(kShortFont);
    Repaint();
    EXPECT_EQ(PixelAt(0, 0), kWhite);
    EXPECT_EQ(PixelAt(10, 0), kBlack);
    // 10 for the 'A' and 1 for the 'a', which has no glyph.
    EXPECT_EQ(text->GetTextWidth(), 11);
}

TEST_F(kelTextTest, SettingTheSameTextAgainDoesNotRepaint)
{
    kelText* text = ShownText("AB", 0, 0, 100, 20);
    // The frame empties the dirty list, so the counts below come from SetText alone.
    RunFrames(1);
    text->SetText("AB");
    EXPECT_EQ(GameWindow().GetDirtyList().Count(), 0);
    text->SetText("AC");
    EXPECT_EQ(GameWindow().GetDirtyList().Count(), 1);
}

TEST_F(kelTextTest, WrappedSizesOfAnEmptyText)
{
    kelText* text = ShownText("", 0, 0, 100, 20);
    // An empty text still takes up one line.
    EXPECT_EQ(text->GetWrappedHeight(), kLineHeight);
    EXPECT_EQ(text->GetWrappedWidth(), 0);
    text->SetText(nullptr);
    EXPECT_STREQ(text->GetText(), "");
}

TEST_F(kelTextTest, TruncationDropsCharactersUntilTheLineFits)
{
    kelText* text = ShownText("", 0, 0, 45, 20);
    text->SetTextTruncated("AAAAAAAAAA");
    EXPECT_STREQ(text->GetText(), "AAAA");
    // Truncation wants the text narrower than the box: four letters are exactly 40 wide and lose
    // one, although wrapping would accept them.
    text->SetWidth(40);
    text->SetTextTruncated("AAAAAAAAAA");
    EXPECT_STREQ(text->GetText(), "AAA");
    text->SetWidth(5);
    text->SetTextTruncated("AAAAAAAAAA");
    EXPECT_STREQ(text->GetText(), "");
    // A text of 300 characters is kept whole, even though the box of 5 has no room for a single
    // letter.
    const std::string longText(300, 'A');
    text->SetTextTruncated(longText.c_str());
    EXPECT_EQ(std::string(text->GetText()), longText);
}

TEST_F(kelTextTest, TheCaretBlinksEveryHalfSecondAfterTheLastCharacter)
{
    kelText* text = ShownText("AB", 100, 100, 100, 20);
    text->EnableCaret();
    Room()->SetScript(new CaretScript(text));
    const uint32_t start = Tick();
    RunFrames(1);
    EXPECT_TRUE(text->IsCaretShown());
    // Two letters end at 100 + 20, so the caret covers columns 120 and 121.
    EXPECT_EQ(PixelAt(120, 100), kRed);
    EXPECT_EQ(PixelAt(121, 109), kRed);
    RunFrameAt(start + 30);
    EXPECT_TRUE(text->IsCaretShown());
    // The caret is still there 30 ticks after the start and changes on the 31st; the next change
    // is seen at 61.
    RunFrameAt(start + 31);
    EXPECT_FALSE(text->IsCaretShown());
    EXPECT_EQ(PixelAt(120, 100), kBlack);
    RunFrameAt(start + 61);
    EXPECT_TRUE(text->IsCaretShown());

    text->DisableCaret();
    // Two more blink periods pass, because a caret that still blinked would be hidden after the
    // first and shown again after the second.
    RunFrameAt(start + 91);
    RunFrameAt(start + 121);
    EXPECT_FALSE(text->IsCaretShown());
}

TEST_F(kelTextTest, AnEmptyEditFieldShowsTheCaretAtTheAlignedStart)
{
    kelText* text = ShownText("", 100, 100, 100, 20);
    text->SetAlignment(kelText::kAlignCentre | kelText::kAlignTop);
    text->EnableCaret();
    text->ShowCaret(true);
    Repaint();
    // An empty line has no width, so its centre is 100 + 100 / 2 = 150, and the caret's own width
    // does not shift it.
    EXPECT_EQ(PixelAt(150, 100), kRed);
}
