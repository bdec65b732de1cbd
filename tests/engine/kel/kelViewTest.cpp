/*
 * Checks views, plain features, rectangles and planes by their stored geometry and by the pixels
 * they leave on the screen. The fixture writes small solid-colour pictures under fixed numbers
 * before it starts the room, and each test then places members on the room's base plane or changes
 * the planes themselves. Cast order decides both which member lies on top and what the index-based
 * checks find. Pixel checks follow a repaint or a frame, while dirty-list checks first run a frame
 * to empty the list.
 */
#include "engine/kel/kelView.h"

#include "engine/kel/kelPlane.h"
#include "engine/kel/kelRect.h"
#include "engine/kel/kelRoom.h"
#include "engine/platform/FrameBuffer.h"
#include "engine/platform/Window.h"
#include "tests/engine/kel/SceneFixture.h"

namespace
{
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0x0000FF;

// A picture of one loop of `cels` cels, cel i of colour index i + 1, all `width` x `height`.
tex::Picture Picture(int cels, int16_t width, int16_t height, int16_t offsetX = 0,
                     int16_t offsetY = 0)
{
    tex::Picture picture;
    picture.palette[1] = {0xFF, 0, 0};
    picture.palette[2] = {0, 0xFF, 0};
    picture.palette[3] = {0, 0, 0xFF};
    picture.palette[4] = {0xFF, 0xFF, 0xFF};
    picture.palette[5] = {0x80, 0x80, 0x80};
    for (int cel = 0; cel < cels; ++cel)
        AddCel(picture, 0,
               SolidCel(width, height, static_cast<uint8_t>(cel + 1), offsetX, offsetY));
    return picture;
}

class kelViewTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        WritePicture(500, Picture(1, 20, 20));
        WritePicture(501, Picture(2, 20, 20));
        WritePicture(502, Picture(3, 20, 20));
        WritePicture(510, Picture(1, 8, 6, 3, -4));
        tex::Picture twoLoops = Picture(2, 4, 4);
        // Loop 1 has five cels and loop 0 only two, so a clamp against the wrong loop gives a
        // different number.
        for (int cel = 0; cel < 5; ++cel)
            AddCel(twoLoops, 1, SolidCel(4, 4, 3));
        WritePicture(520, twoLoops);
        tex::Picture corner;
        corner.palette[1] = {0xFF, 0, 0};
        // The top left pixel has index 0, which is transparent; the other three are solid.
        AddCel(corner, 0, PixelCel(2, 2, {0, 1, 1, 1}));
        WritePicture(530, corner);
        tex::Picture framed;
        framed.palette[1] = {0xFF, 0, 0};
        // 4 x 3 with the solid pixels in columns 1-2 of rows 1-2, then a cel without any.
        AddCel(framed, 0, PixelCel(4, 3, {0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0}));
        AddCel(framed, 0, PixelCel(3, 2, std::vector<uint8_t>(6, 0)));
        WritePicture(540, framed);
        WritePicture(550, Picture(1, 200, 120, 100, 50));
        WritePicture(560, Picture(1, 640, 480));
        StartScene(new kelRoom);
    }

    kelView* ShownView(int32_t view, int32_t x, int32_t y, int32_t priority)
    {
        auto* shown = new kelView;
        shown->InitAt(view, x, y, priority);
        shown->Show();
        return shown;
    }

    kelFeature* CastMember(int32_t index) const
    {
        // The cast hands out a more general type; the cast down holds because the tests put only
        // features and their subclasses on this plane.
        return static_cast<kelFeature*>(Room()->GetBasePlane()->GetCast().At(index));
    }

    int32_t DirtyRecords() { return GameWindow().GetDirtyList().Count(); }
};
} // namespace

TEST_F(kelViewTest, CastKeepsDescendingPriorityWithTheLastResortedFirstAmongEquals)
{
    kelView* first = ShownView(500, 10, 10, 5);
    kelView* high = ShownView(501, 200, 200, 10);
    kelView* third = ShownView(502, 15, 15, 5);
    third->SetCel(2);
    EXPECT_EQ(CastMember(0), high);
    EXPECT_EQ(CastMember(1), third);
    EXPECT_EQ(CastMember(2), first);

    // Members draw from the last to the first: the third view lies over the first.
    Repaint();
    // The first view covers 10 to 29 and the third 15 to 34, so 12 shows the first alone and 16
    // lies where they overlap.
    EXPECT_EQ(PixelAt(12, 12), kRed);
    EXPECT_EQ(PixelAt(16, 16), kBlue);
    first->SetPriority(6);
    RunFrames(1);
    EXPECT_EQ(PixelAt(16, 16), kRed);
}

TEST_F(kelViewTest, SettingTheSamePriorityNeitherMovesNorRepaints)
{
    kelView* a = ShownView(500, 0, 0, 3);
    ShownView(500, 50, 0, 3);
    RunFrames(1);
    ASSERT_EQ(DirtyRecords(), 0);
    a->SetPriority(3);
    // The later view of equal priority stands first. Sorting again would have moved this one to
    // index 0.
    EXPECT_EQ(CastMember(1), a);
    EXPECT_EQ(DirtyRecords(), 0);
}

TEST_F(kelViewTest, FeatureEdgesAndOffScreenMoves)
{
    auto* feature = new kelFeature;
    feature->Init();
    feature->SetSize(10, 10);
    feature->MoveTo(5, 5);
    EXPECT_EQ(feature->ContainsPoint(15, 15), 0) << "hidden features contain nothing";
    feature->Show();
    // The right edge counts as inside: 5 + 10 = 15 is a hit and 16 is not.
    EXPECT_EQ(feature->ContainsPoint(15, 15), 1);
    EXPECT_EQ(feature->ContainsPoint(16, 15), 0);
    feature->MoveOnScreen();
    EXPECT_EQ(feature->GetX(), 5);
    feature->MoveOffScreen();
    // A second call must not add another 10000, or one move back would leave the feature off
    // screen.
    feature->MoveOffScreen();
    EXPECT_EQ(feature->GetX(), 10005);
    feature->MoveOnScreen();
    EXPECT_EQ(feature->GetX(), 5);
}

TEST_F(kelViewTest, AViewIsPlacedByItsCelOffsetAndComesBackFromOffScreen)
{
    kelView* view = ShownView(510, 100, 50, 1);
    // The cel offset of 3, -4 is added to the position: 100 + 3 = 103 and 50 - 4 = 46. The 8 x 6
    // cel then ends before 111 and 52, while GetX still gives the position without the offset.
    EXPECT_EQ(view->GetRect(), (Rect{103, 46, 111, 52}));
    EXPECT_EQ(view->GetX(), 100);
    Repaint();
    EXPECT_EQ(PixelAt(103, 46), kRed);
    EXPECT_EQ(PixelAt(110, 51), kRed);
    EXPECT_EQ(PixelAt(102, 46), kBlack);
    EXPECT_EQ(PixelAt(111, 51), kBlack);

    view->MoveOffScreen();
    view->MoveOnScreen();
    // Coming back must not add the cel offset a second time.
    EXPECT_EQ(view->GetRect(), (Rect{103, 46, 111, 52}));
}

TEST_F(kelViewTest, CelsAreClampedToTheLoopTheViewShows)
{
    auto* onLoopOne = new kelView;
    onLoopOne->SetLoop(1);
    onLoopOne->SetCel(99);
    // Before Init there is no picture to count cels in, so the number is only clamped once the
    // view is set up.
    EXPECT_EQ(onLoopOne->GetCel(), 99) << "kept until Init";
    onLoopOne->InitAt(520, 0, 0, 0);
    EXPECT_EQ(onLoopOne->GetLastCel(), 4);
    EXPECT_EQ(onLoopOne->GetCel(), 4);

    kelView* onLoopZero = ShownView(520, 0, 0, 0);
    onLoopZero->SetCel(99);
    EXPECT_EQ(onLoopZero->GetCel(), 1);
    onLoopZero->SetLoop(7);
    // A loop past the end becomes the last loop, and the last cel is then taken from that loop.
    EXPECT_EQ(onLoopZero->GetLoop(), 1);
    EXPECT_EQ(onLoopZero->GetLastCel(), 4);
}

TEST_F(kelViewTest, AMissingPictureGivesAnEmptyRectAndDrawsNothing)
{
    kelView* view = ShownView(599, 30, 40, 1);
    // The rect keeps the position but has no size.
    EXPECT_EQ(view->GetRect(), (Rect{30, 40, 30, 40}));
    EXPECT_FALSE(view->HasPicture());
    Repaint();
    EXPECT_EQ(PixelAt(30, 40), kBlack);
}

TEST_F(kelViewTest, AnInvisibleViewStillTakesEventsAndPixelHitsFollowThePicture)
{
    kelView* view = ShownView(530, 10, 10, 1);
    view->SetAlpha(0);
    Repaint();
    EXPECT_EQ(PixelAt(11, 10), kBlack);
    EXPECT_EQ(view->ContainsPoint(10, 10), 1);
    view->SetPixelHit(true);
    // With pixel hits on, the transparent corner no longer counts, while the solid pixel beside it
    // does, even at alpha 0.
    EXPECT_EQ(view->ContainsPoint(10, 10), 0);
    EXPECT_EQ(view->ContainsPoint(11, 10), 1);
}

TEST_F(kelViewTest, OpaqueMarginsFindTheSolidPartOfTheCel)
{
    kelView* view = ShownView(540, 0, 0, 1);
    Rect box;
    view->GetOpaqueBox(box);
    // Right and bottom lie one past the last solid pixel: columns 1 and 2 give 1 to 3.
    EXPECT_EQ(box, (Rect{1, 1, 3, 3}));

    view->SetCel(1);
    int32_t left, top, right, bottom;
    view->FindOpaqueMargins(left, top, right, bottom);
    // With no solid pixel, each margin runs across the whole cel: 3 for the width and 2 for the
    // height.
    EXPECT_EQ(left, 3);
    EXPECT_EQ(top, 2);
    EXPECT_EQ(right, 3);
    EXPECT_EQ(bottom, 2);
}

TEST_F(kelViewTest, RectsFillFrameAndDrawOnlyTheClippedEdges)
{
    auto* box = new kelRect;
    box->Init();
    box->SetSize(20, 10);
    box->MoveTo(100, 100);
    box->SetFillColor(0, 0, 0);
    // Black as a fill colour means no fill, unlike a black frame, which is drawn.
    EXPECT_FALSE(box->HasFill());
    box->SetFillColor(0, 0xFF, 0);
    box->SetFrameColor(0xFF, 0, 0);
    box->Show();
    RunFrames(1);
    EXPECT_EQ(PixelAt(100, 100), kRed);
    EXPECT_EQ(PixelAt(119, 109), kRed);
    EXPECT_EQ(PixelAt(110, 105), kGreen);
    EXPECT_EQ(PixelAt(120, 105), kBlack);

    // A black frame is drawn too.
    box->SetFrameColor(0, 0, 0);
    EXPECT_TRUE(box->HasFrame());
    RunFrames(1);
    EXPECT_EQ(PixelAt(100, 105), kBlack);

    // A repaint of the inside alone leaves the edges as they are.
    FrameBuffer* screen = GameWindow().GetFrameBuffer();
    // White painted straight into the frame buffer marks whatever the next frame leaves alone. The
    // invalidated part, 105 to 110 by 103 to 106, touches no edge of the box, so the corner must
    // stay white.
    screen->FillRect(0, 0, 639, 479, 0xFFFFFFFF, kDrawTranslucent);
    Room()->GetBasePlane()->InvalidateRect({105, 103, 110, 106});
    RunFrames(1);
    EXPECT_EQ(PixelAt(100, 100), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(106, 104), kGreen);
}

TEST_F(kelViewTest, ABackgroundCelOffsetPlacesItsPlane)
{
    auto* panel = new kelPlane(false);
    panel->SetPic(550, 0);
    panel->Show();
    // The cel offset of 100, 50 becomes the plane's corner, and its 200 x 120 size gives 300 and
    // 170.
    EXPECT_EQ(panel->GetScreenRect(), (Rect{100, 50, 300, 170}));
    RunFrames(1);
    EXPECT_EQ(PixelAt(100, 50), kRed);
    EXPECT_EQ(PixelAt(299, 169), kRed);
    EXPECT_EQ(PixelAt(99, 50), kBlack);
    EXPECT_EQ(PixelAt(300, 169), kBlack);
}

TEST_F(kelViewTest, ABasePlaneWithoutItsPictureCoversTheScreenInBlack)
{
    kelPlane* base = Room()->GetBasePlane();
    EXPECT_EQ(base->GetScreenRect(), (Rect{0, 0, 640, 480}));
    FrameBuffer* screen = GameWindow().GetFrameBuffer();
    // The screen is made white first, so black pixels afterwards prove that the plane painted
    // them.
    screen->FillRect(0, 0, 639, 479, 0xFFFFFFFF, kDrawTranslucent);
    Room()->SetPic(598);
    EXPECT_EQ(base->GetScreenRect(), (Rect{0, 0, 640, 480}));
    RunFrames(1);
    EXPECT_EQ(PixelAt(0, 0), kBlack);
    EXPECT_EQ(PixelAt(639, 479), kBlack);

    // A picture that does exist then takes the place of the black.
    Room()->SetPic(560);
    RunFrames(1);
    EXPECT_EQ(PixelAt(320, 240), kRed);
}
