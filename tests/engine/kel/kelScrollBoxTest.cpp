/*
 * Works a scroll box with the mouse and checks that its position, thumb and buttons agree. MakeBox
 * builds a box of fixed size, so clicks are aimed by coordinate: the back button from y 50, the
 * thumb's travel from 60, the forward button from 170. Clicks change the position and the thumb
 * follows; in a drag the pointer picks the position and the thumb snaps to it. A new box ignores
 * clicks until Enable is called.
 */
#include "engine/kel/kelScrollBox.h"

#include "engine/kel/kelScrollButton.h"
#include "engine/kel/kelScroller.h"
#include "tests/engine/kel/ControlFixture.h"

namespace
{
using Kind = PlatformMessage::Kind;

// Ten items, six of them in view.
class TenItemBox : public kelScrollBox
{
public:
    TenItemBox() : kelScrollBox(false) {}
    // With six of ten items in view the thumb reaches its end at position 10 - 6 = 4, so a step
    // moves it 100 / 4 = 25 pixels.
    int32_t GetItemCount() override { return 10; }
    int32_t GetVisibleCount() override { return 6; }
};

class kelScrollBoxTest : public ControlTest
{
protected:
    static constexpr int32_t kBackView = 621;
    static constexpr int32_t kForwardView = 622;
    static constexpr int32_t kThumbView = 623;
    static constexpr uint32_t kThumbColour = 0x10E010;
    static constexpr uint32_t kShadow = 0xA1A1A1;
    static constexpr uint32_t kHighlight = 0xFBFBFB;
    // The box at (300, 50), 129 high: the thumb travels 100 pixels from y 60.
    static constexpr int32_t kX = 300;
    static constexpr int32_t kTop = 60;

    void WritePictures() override
    {
        SolidPicture(kBackView, 16, 10, 0xE01010);
        SolidPicture(kForwardView, 16, 10, 0x1010E0);
        SolidPicture(kThumbView, 16, 10, kThumbColour);
    }

    TenItemBox* MakeBox()
    {
        auto* box = new TenItemBox;
        box->SetPlane(Base());
        box->SetPartViews(kBackView, kForwardView, kThumbView);
        box->Init();
        box->SetPriority(10);
        box->MoveTo(kX, 50);
        box->SetSize(16, 129);
        box->Show();
        return box;
    }

    int32_t ThumbY(kelScrollBox* box) { return box->GetThumb()->GetY(); }
};
} // namespace

TEST_F(kelScrollBoxTest, TheThumbStandsWhereThePositionLiesAlongItsTravel)
{
    TenItemBox* box = MakeBox();
    EXPECT_EQ(box->GetTravel(), 100);
    EXPECT_EQ(box->GetForwardButton()->GetY(), 170);
    // Position 7 lies past 4, where the last items are in view, so the thumb stays at 160.
    for (auto [position, y] : {std::pair{0, 60}, {1, 85}, {2, 110}, {3, 135}, {4, 160}, {7, 160}})
    {
        box->SetPosition(position);
        EXPECT_EQ(ThumbY(box), y) << "position " << position;
    }
}

TEST_F(kelScrollBoxTest, ADisabledBoxHidesItsThumbAndTakesNoClicks)
{
    TenItemBox* box = MakeBox();
    Repaint();
    EXPECT_EQ(PixelAt(kX + 8, 100), kHighlight);
    EXPECT_EQ(PixelAt(kX, 100), kBlack) << "the frame";
    EXPECT_EQ(PixelAt(kX + 8, kTop + 5), kHighlight) << "no thumb";
    // One click on the track and one on the forward button; neither may move a box that is still
    // disabled.
    Click(kX + 8, 150);
    Click(kX + 8, 175);
    EXPECT_EQ(box->GetPosition(), 0);

    box->Enable();
    Repaint();
    EXPECT_EQ(PixelAt(kX + 8, 100), kShadow);
    EXPECT_EQ(PixelAt(kX + 8, kTop + 5), kThumbColour);
}

TEST_F(kelScrollBoxTest, ArrowsStepAndTheTrackPagesWithinTheItems)
{
    TenItemBox* box = MakeBox();
    box->Enable();
    Click(kX + 8, 55);
    EXPECT_EQ(box->GetPosition(), 0) << "back from 0 stays";
    Click(kX + 8, 175);
    EXPECT_EQ(box->GetPosition(), 1);
    // Below the thumb: five forward; the arrow stops at the last item.
    Click(kX + 8, 150);
    // A page is one less than the six items in view, so 1 goes to 6.
    EXPECT_EQ(box->GetPosition(), 6);
    // Four steps from 6 would give 10, but the position is held at 9, the index of the last item.
    for (int i = 0; i < 4; ++i)
        Click(kX + 8, 175);
    EXPECT_EQ(box->GetPosition(), 9);
    EXPECT_EQ(ThumbY(box), 160);
    // The thumb stands at 160, so this click is above it and pages back five, from 9 to 4.
    Click(kX + 8, 100);
    EXPECT_EQ(box->GetPosition(), 4);
    // The right button is taken and does nothing.
    Send(Kind::RightDown, kX + 8, 100);
    Send(Kind::RightUp, kX + 8, 100);
    EXPECT_EQ(box->GetPosition(), 4);
}

TEST_F(kelScrollBoxTest, ADraggedThumbSnapsToTheNearestPosition)
{
    TenItemBox* box = MakeBox();
    box->Enable();
    // The grab is 5 pixels into the thumb. The position comes from the pointer less that offset,
    // not from the snapped thumb: 37 pixels down is 37 / 25 = 1.48, and one pixel more is 38 / 25
    // = 1.52, although the thumb has already jumped to 85.
    Send(Kind::LeftDown, kX + 8, kTop + 5);
    EXPECT_TRUE(box->GetThumb()->IsDragging());
    Send(Kind::MouseMove, kX + 8, kTop + 5 + 37);
    EXPECT_EQ(box->GetPosition(), 1) << "1.48 rounds down";
    EXPECT_EQ(ThumbY(box), 85);
    Send(Kind::MouseMove, kX + 8, kTop + 5 + 38);
    EXPECT_EQ(box->GetPosition(), 2) << "1.52 rounds up";
    EXPECT_EQ(ThumbY(box), 110);
    // A pointer beyond the travel is held to its ends. A drag therefore stops at 4, while the
    // arrows go on to 9.
    Send(Kind::MouseMove, kX + 8, 400);
    EXPECT_EQ(box->GetPosition(), 4);
    Send(Kind::MouseMove, kX + 8, 0);
    Send(Kind::LeftUp, kX + 8, 0);
    EXPECT_FALSE(box->GetThumb()->IsDragging());
    EXPECT_EQ(box->GetPosition(), 0);
    EXPECT_EQ(ThumbY(box), kTop);
}
