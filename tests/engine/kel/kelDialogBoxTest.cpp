/*
 * Checks where a dialog box lands when centred and how it fits and draws its message line. Each
 * test makes a shown dialog of a given size through Dialog, then reads back its position, its
 * message text or the painted pixels.
 */
#include "engine/kel/kelDialogBox.h"

#include "engine/kel/kelText.h"
#include "tests/engine/kel/WidgetFixture.h"

namespace
{
class kelDialogBoxTest : public WidgetTest
{
protected:
    kelDialogBox* Dialog(int32_t width, int32_t height)
    {
        auto* dialog = new kelDialogBox(0, false);
        dialog->SetSize(width, height);
        dialog->Show();
        return dialog;
    }
};
} // namespace

TEST_F(kelDialogBoxTest, CenterPlacesTheDialogInTheAreaAboveTheBottomBar)
{
    struct Case
    {
        int32_t width, height, dx, dy, left, top;
    };
    // The area is 640 wide and 440 high. A 300 x 200 dialog goes to (640 - 300) / 2 = 170 and (440
    // - 200) / 2 = 120, and the offsets are added. For 301 x 201 the halves 169.5 and 119.5 lose
    // their fraction. In the last case 0x10005 counts as 5 and 0xFFFF as -1, giving 175 and 119.
    const Case kCases[] = {
        {300, 200, 0, 0, 170, 120},
        {300, 200, 0, -20, 170, 100},
        {301, 201, 0, 0, 169, 119},
        {700, 500, 0, 0, -30, -30},            // halves round toward zero
        {300, 200, 0x10005, 0xFFFF, 175, 119}, // offsets count as 16-bit values
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(testing::Message()
                     << c.width << "x" << c.height << " " << c.dx << "," << c.dy);
        kelDialogBox* dialog = Dialog(c.width, c.height);
        dialog->Center(c.dx, c.dy);
        EXPECT_EQ(dialog->GetLeft(), c.left);
        EXPECT_EQ(dialog->GetTop(), c.top);
        EXPECT_EQ(dialog->GetWidth(), c.width);
        delete dialog;
    }
}

TEST_F(kelDialogBoxTest, TheMessageLineIsCutToTheDialogAndKeepsItsFirstFont)
{
    kelDialogBox* dialog = Dialog(100, 60);
    dialog->MoveTo(200, 100);
    dialog->SetMessage("ABCDEFGHIJKLMNOP", 35);
    kelText* message = dialog->GetMessage();
    ASSERT_NE(message, nullptr);
    // 80 pixels wide: thirteen 6-pixel letters are the most that stay narrower.
    EXPECT_STREQ(message->GetText(), "ABCDEFGHIJKLM");
    EXPECT_EQ(message->GetRect(), (Rect{10, 4, 90, 24}));
    EXPECT_EQ(message->GetFont(), 35);
    EXPECT_EQ(message->GetPriority(), 3);
    EXPECT_TRUE(message->IsVisible());
    dialog->SetMessage("AB", 36);
    // A second message reuses the same text object, so a pointer to it stays valid, and the font
    // 36 is ignored.
    EXPECT_EQ(dialog->GetMessage(), message);
    EXPECT_STREQ(message->GetText(), "AB");
    EXPECT_EQ(message->GetFont(), 35);

    // Left-aligned and centred in its 20 rows.
    Repaint();
    // The message begins at x 200 + 10 and y 100 + 4. Its text starts 5 rows lower, at 109. Two
    // 6-pixel letters end before x 222, and black there also shows that the longer first message
    // is gone.
    EXPECT_EQ(PixelAt(210, 109), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(210, 108), kBlack);
    EXPECT_EQ(PixelAt(222, 109), kBlack);
}
