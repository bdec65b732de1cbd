/*
 * Checks a group box, two offset frames with a title patch, first through rectangles and
 * priorities and then through drawn pixels. Box() builds and shows a box for a test, which then
 * reads the parts back through the box's getters. Later changes to the box's priority, title or
 * font are expected to reach those parts without another Init.
 */
#include "engine/kel/kelGroupBox.h"

#include "engine/kel/kelRect.h"
#include "engine/kel/kelText.h"
#include "tests/engine/kel/WidgetFixture.h"

namespace
{
constexpr uint32_t kFace = 0xDDDDDD;
constexpr uint32_t kHighlight = 0xFBFBFB;
constexpr uint32_t kShadow = 0xA1A1A1;
constexpr uint32_t kWhite = 0xFFFFFF;

class kelGroupBoxTest : public WidgetTest
{
protected:
    // 100 x 40 at (50, 60), priority 5.
    kelGroupBox* Box(const char* title, int32_t titleFont = -1)
    {
        auto* box = new kelGroupBox;
        box->SetTitle(title);
        box->SetTitleFont(titleFont);
        box->SetSize(100, 40);
        box->MoveTo(50, 60);
        box->SetPriority(5);
        box->Show();
        box->Init();
        return box;
    }
};
} // namespace

TEST_F(kelGroupBoxTest, TwoFramesOffsetByAPixelAndATitleAcrossTheTopEdge)
{
    kelGroupBox* box = Box("AB");
    // Right and bottom are exclusive: the light frame's last column is 148 and its last row 98.
    // With the dark frame one pixel further, the pair covers x 50 to 149 and y 60 to 99, the full
    // 100 x 40.
    EXPECT_EQ(box->GetHighlightFrame()->GetRect(), (Rect{50, 60, 149, 99}));
    EXPECT_EQ(box->GetShadowFrame()->GetRect(), (Rect{51, 61, 150, 100}));
    // Two letters and 8 pixels of patch, one line and a row high, 10 in and 5 up.
    EXPECT_EQ(box->GetTitle()->GetRect(), (Rect{60, 55, 80, 66}));
    EXPECT_EQ(box->GetShadowFrame()->GetPriority(), 5);
    EXPECT_EQ(box->GetHighlightFrame()->GetPriority(), 6);
    EXPECT_EQ(box->GetTitle()->GetPriority(), 7);
    // The parts keep their distance from the box, so the title lands at 20 + 2 = 22.
    box->SetPriority(20);
    EXPECT_EQ(box->GetTitle()->GetPriority(), 22);

    Repaint();
    EXPECT_EQ(PixelAt(50, 80), kHighlight);
    EXPECT_EQ(PixelAt(51, 80), kShadow) << "engraved: the dark line runs inside the light one";
    EXPECT_EQ(PixelAt(52, 80), kFace);
    EXPECT_EQ(PixelAt(148, 80), kHighlight) << "the light frame lies over the dark one";
    EXPECT_EQ(PixelAt(149, 80), kShadow);
    EXPECT_EQ(PixelAt(100, 98), kHighlight);
    EXPECT_EQ(PixelAt(100, 99), kShadow);
    EXPECT_EQ(PixelAt(100, 80), kFace);
    EXPECT_EQ(PixelAt(100, 60), kHighlight);
    // The title's patch blanks the frame lines; its text is centred at the top.
    EXPECT_EQ(PixelAt(61, 60), kFace);
    // The patch starts at x 60 and half of its 8 spare pixels lie left of the text, so the first
    // letter begins at 64.
    EXPECT_EQ(PixelAt(64, 60), kWhite);
    EXPECT_EQ(PixelAt(63, 60), kFace);
    EXPECT_EQ(PixelAt(60, 54), kBlack);

    box->Hide();
    EXPECT_FALSE(box->GetHighlightFrame()->IsVisible());
    EXPECT_FALSE(box->GetShadowFrame()->IsVisible());
    EXPECT_FALSE(box->GetTitle()->IsVisible());
}

TEST_F(kelGroupBoxTest, TheTitleIsFittedInItsOwnFontAndStopsShortOfTheRightEdge)
{
    struct Case
    {
        const char* title;
        int32_t font;
        int32_t width;
    };
    // The width is letters times advance plus 8: 2 x 6 + 8 = 20, and 2 x 12 + 8 = 32 in the wide
    // font.
    const Case kCases[] = {
        {"AB", -1, 20},
        {"AB", kWideFont, 32},
        // 16 letters are 96 pixels: the box of a 100-pixel group stops at 85.
        {"ABCDEFGHIJKLMNOP", -1, 85},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.title);
        kelGroupBox* box = Box(c.title, c.font);
        EXPECT_EQ(box->GetTitle()->GetWidth(), c.width);
        EXPECT_EQ(box->GetTitle()->GetHeight(), kLineHeight + 1);
        delete box;
    }
    kelGroupBox* box = Box("AB");
    box->SetTitle("ABCD");
    EXPECT_EQ(box->GetTitle()->GetWidth(), 32);
    box->SetTitleFont(kWideFont);
    EXPECT_EQ(box->GetTitle()->GetWidth(), 56);
}

TEST_F(kelGroupBoxTest, ABoxWithoutATitleShowsNone)
{
    kelGroupBox* box = Box(nullptr);
    // A null title still leaves a title object to query, but a hidden one.
    EXPECT_FALSE(box->GetTitle()->IsVisible());
    EXPECT_TRUE(box->GetShadowFrame()->IsVisible());
    box->Hide();
    // Set while the box is hidden, the title appears with the next Show.
    box->SetTitle("AB");
    box->Show();
    EXPECT_TRUE(box->GetTitle()->IsVisible());
}
