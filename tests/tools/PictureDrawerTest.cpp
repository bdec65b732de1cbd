/*
 * Draws single cels with PictureDrawer and checks the pixels that come back, by kind and by
 * colour. Each test fills in a CelItem, passes it to Draw and samples or counts pixels of the
 * resulting CelImage. The checks look at properties such as shape, ink and differences between
 * pictures, not at stored reference images, so drawing details can change while these rules hold.
 */
#include "tools/art/PictureDrawer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace
{

// Sets style and size and leaves the other fields at CelItem's defaults, so a test states just
// what it depends on.
CelItem Cel(CelStyle style, int width, int height)
{
    CelItem item;
    item.style = style;
    item.width = width;
    item.height = height;
    return item;
}

// Adds the result of each comparison as 0 or 1, giving the number of pixels of that kind.
int Count(const CelImage& cel, PixelKind kind)
{
    int count = 0;
    for (int y = 0; y < cel.Height(); ++y)
    {
        for (int x = 0; x < cel.Width(); ++x)
        {
            count += cel.At(x, y).kind == kind;
        }
    }
    return count;
}

class PictureDrawerTest : public testing::Test
{
protected:
    PictureDrawer drawer_{TAVRIN_ART_FONT_DIR};
};

} // namespace

// What answers clicks is exactly the manifest's shape: opaque inside, transparent outside.
TEST_F(PictureDrawerTest, FilledStylesAreOpaqueExactlyInsideTheirShape)
{
    const ClickShape shapes[] = {{ClickShape::Kind::Rect},
                                 {ClickShape::Kind::Ellipse},
                                 {ClickShape::Kind::Inset, 2, 3, 4, 1}};
    for (const CelStyle style :
         {CelStyle::Panel, CelStyle::Dialog, CelStyle::Button, CelStyle::Scroll, CelStyle::Thumb})
    {
        for (const ClickShape& shape : shapes)
        {
            CelItem item = Cel(style, 31, 20);
            item.shape = shape;
            // A label is set so that drawing text is covered too: it must neither make pixels
            // opaque outside the shape nor open holes inside it.
            item.label = "Go";
            const CelImage cel = drawer_.Draw(item);
            for (int y = 0; y < cel.Height(); ++y)
            {
                for (int x = 0; x < cel.Width(); ++x)
                {
                    const bool inside = shape.Contains(x, y, 31, 20);
                    // ASSERT stops at the first wrong pixel; a cel has 31 * 20 = 620 of them, and
                    // one bad shape could otherwise flood the output.
                    ASSERT_EQ(cel.At(x, y).kind,
                              inside ? PixelKind::Opaque : PixelKind::Transparent)
                        << "style " << static_cast<int>(style) << ", shape "
                        << static_cast<int>(shape.kind) << ", pixel " << x << ", " << y;
                }
            }
        }
    }
}

TEST_F(PictureDrawerTest, EllipseLeavesTheCornersOut)
{
    const ClickShape ellipse{ClickShape::Kind::Ellipse};
    // In a 21 by 11 box the middle pixel is 10, 5. The pixels halfway along the edges belong to
    // the ellipse and the corners do not. x = 21 is one past the last column and so lies outside.
    EXPECT_TRUE(ellipse.Contains(10, 5, 21, 11));
    EXPECT_TRUE(ellipse.Contains(0, 5, 21, 11));
    EXPECT_TRUE(ellipse.Contains(10, 0, 21, 11));
    EXPECT_FALSE(ellipse.Contains(0, 0, 21, 11));
    EXPECT_FALSE(ellipse.Contains(20, 10, 21, 11));
    EXPECT_FALSE(ellipse.Contains(21, 5, 21, 11));
}

TEST_F(PictureDrawerTest, MarksStandOnATransparentGround)
{
    for (const CelStyle style : {CelStyle::Pointer, CelStyle::Tick})
    {
        CelItem item = Cel(style, 9, 9);
        item.ink = {255, 255, 255};
        const CelImage cel = drawer_.Draw(item);
        EXPECT_EQ(cel.At(8, 8).kind, PixelKind::Transparent);
        EXPECT_GT(Count(cel, PixelKind::Opaque), 9);
        EXPECT_GT(Count(cel, PixelKind::Transparent), 9);
        for (int y = 0; y < 9; ++y)
        {
            for (int x = 0; x < 9; ++x)
            {
                // Every opaque pixel has exactly the ink colour, so a mark carries no shading or
                // outline of its own.
                EXPECT_TRUE(cel.At(x, y).kind != PixelKind::Opaque ||
                            cel.At(x, y).colour == item.ink);
            }
        }
    }
}

TEST_F(PictureDrawerTest, BlendsChangeEveryDrawnPixel)
{
    const struct
    {
        Blend blend;
        PixelKind kind;
    } cases[] = {{Blend::Translucent, PixelKind::Translucent},
                 {Blend::Additive, PixelKind::Additive},
                 {Blend::Multiply, PixelKind::Multiply},
                 {Blend::Screen, PixelKind::Screen}};
    for (const auto& c : cases)
    {
        CelItem item = Cel(CelStyle::Panel, 12, 12);
        item.blend = c.blend;
        item.alpha = 128;
        const CelImage cel = drawer_.Draw(item);
        // All 12 * 12 = 144 pixels must have the blend's kind, the border included; one left
        // opaque would make the count fall short.
        EXPECT_EQ(Count(cel, c.kind), 144) << static_cast<int>(c.blend);
        if (c.kind == PixelKind::Translucent)
        {
            EXPECT_EQ(cel.At(5, 5).alpha, 128);
        }
    }
}

// The four looks differ, so each state of a control can be seen.
TEST_F(PictureDrawerTest, ButtonLooksAreFourDifferentPictures)
{
    std::vector<std::vector<Rgb>> looks;
    for (int look = 0; look < 4; ++look)
    {
        CelItem item = Cel(CelStyle::Button, 20, 10);
        item.look = static_cast<Look>(look);
        const CelImage cel = drawer_.Draw(item);
        // Samples the first pixel, one in the middle and the last, so looks may differ in the
        // edges, in the face or in both.
        looks.push_back({cel.At(0, 0).colour, cel.At(10, 5).colour, cel.At(19, 9).colour});
    }
    for (int a = 0; a < 4; ++a)
    {
        for (int b = a + 1; b < 4; ++b)
        {
            EXPECT_NE(looks[a], looks[b]) << "looks " << a << " and " << b;
        }
    }
}

TEST_F(PictureDrawerTest, LabelIsDrawnInItsInkAndShrinksToFit)
{
    CelItem item = Cel(CelStyle::Panel, 60, 40);
    item.face = {0, 0, 0};
    item.ink = {255, 255, 0};
    item.label = "A very long label for a small panel";
    const CelImage cel = drawer_.Draw(item);
    int inkInside = 0;
    for (int y = 1; y < cel.Height() - 1; ++y)
    {
        for (int x = 1; x < cel.Width() - 1; ++x)
        {
            // Compares for the exact ink, so a pixel mixed with the black face is not counted.
            inkInside += cel.At(x, y).colour == Rgb{255, 255, 0};
        }
    }
    EXPECT_GT(inkInside, 10);
    // The text keeps clear of the bevel on both sides.
    for (int y = 0; y < cel.Height(); ++y)
    {
        // Columns 1 and 58 are the second from each side of a cel 60 wide; ink there would mean
        // the label was not shrunk far enough.
        EXPECT_NE(cel.At(1, y).colour, (Rgb{255, 255, 0}));
        EXPECT_NE(cel.At(58, y).colour, (Rgb{255, 255, 0}));
    }
}

// A face can be told at a glance from the corner a hand leaves in sight: the rank over a small
// mark, red for diamonds and hearts, black for clubs and spades, and the suit large in the middle.
TEST_F(PictureDrawerTest, CardFacesShowRankAndSuitInTheSuitsColour)
{
    const struct
    {
        Suit suit;
        Rgb ink;
    } suits[] = {{Suit::Clubs, {0, 0, 0}},
                 {Suit::Diamonds, {204, 0, 0}},
                 {Suit::Hearts, {204, 0, 0}},
                 {Suit::Spades, {0, 0, 0}}};
    std::vector<std::vector<Rgb>> faces;
    for (const auto& s : suits)
    {
        CelItem item = Cel(CelStyle::Card, 55, 75);
        item.suit = s.suit;
        item.label = "10";
        item.ink = {0, 255, 0}; // the suit decides
        const CelImage cel = drawer_.Draw(item);
        EXPECT_EQ(Count(cel, PixelKind::Opaque), 55 * 75);
        // Counts pixels of exactly the suit's ink in a box whose right and bottom edges are
        // excluded: 2, 2, 18, 20 covers 16 columns by 18 rows.
        const auto inked = [&](int left, int top, int right, int bottom)
        {
            int count = 0;
            for (int y = top; y < bottom; ++y)
            {
                for (int x = left; x < right; ++x)
                {
                    count += cel.At(x, y).colour == s.ink;
                }
            }
            return count;
        };
        EXPECT_GT(inked(2, 2, 18, 20), 10) << "rank";
        EXPECT_GT(inked(2, 20, 18, 32), 10) << "corner mark";
        EXPECT_GT(inked(18, 25, 45, 55), 100) << "large mark";
        // A pixel on the top edge, right of the rank, must be plain white, so the ink counts above
        // cannot be met by a card filled with ink.
        EXPECT_EQ(cel.At(30, 2).colour, (Rgb{255, 255, 255}));
        std::vector<Rgb> pixels;
        for (int y = 0; y < 75; ++y)
        {
            for (int x = 0; x < 55; ++x)
            {
                pixels.push_back(cel.At(x, y).colour);
            }
        }
        faces.push_back(pixels);
    }
    // Clubs and spades share one ink, as do diamonds and hearts, and the rank is the same on all
    // four. Within such a pair the difference must come from the shape of the marks, so whole cels
    // are compared.
    for (std::size_t a = 0; a < faces.size(); ++a)
    {
        for (std::size_t b = a + 1; b < faces.size(); ++b)
        {
            EXPECT_NE(faces[a], faces[b]) << "suits " << a << " and " << b;
        }
    }
}

// A label too wide for its cel at its given size takes two lines instead of losing its ends.
TEST_F(PictureDrawerTest, ALabelTooWideForItsCelWrapsAtItsSpaces)
{
    // Returns the number of separate bands of inked rows and the leftmost inked column. With ink
    // in rows 10 to 17 and 20 to 27, for example, it finds two bands, one for each line of text.
    const auto inkedRows = [this](const char* label)
    {
        CelItem item = Cel(CelStyle::Panel, 56, 56);
        item.ink = {255, 0, 0};
        item.label = label;
        item.labelSize = 8;
        const CelImage cel = drawer_.Draw(item);
        std::vector<bool> rows(56, false);
        int leftmost = 56;
        for (int y = 0; y < 56; ++y)
            for (int x = 0; x < 56; ++x)
                if (cel.At(x, y).colour.r > 200 && cel.At(x, y).colour.g < 60)
                {
                    rows[y] = true;
                    leftmost = std::min(leftmost, x);
                }
        int bands = 0;
        // A band starts at an inked row with no ink in the row above. The test for y == 0 comes
        // first, so rows[-1] is never read.
        for (int y = 0; y < 56; ++y)
            bands += rows[y] && (y == 0 || !rows[y - 1]);
        return std::pair{bands, leftmost};
    };
    // The short label shows that one line of text gives one band, so two or more for the long
    // label come from wrapping.
    EXPECT_EQ(inkedRows("Jacks").first, 1);
    const auto [bands, leftmost] = inkedRows("Blackjack Table $10");
    EXPECT_GE(bands, 2);
    // leftmost starts at 56, so a cel without ink would pass this check; the band count before it
    // rules that out.
    EXPECT_GE(leftmost, 3) << "inside the label's margin, nothing cut off at the left";
}
