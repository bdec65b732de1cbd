/*
 * Checks what a room does for the features in it: it deletes them when it goes, passes them input,
 * shows the diagnostic texts and applies its gamma to what they draw. Features start in a pending
 * list and leave it once Init finds a plane, and both groups are deleted with the room. Watched
 * reports through pointers into the test, so a deletion can be seen without touching the deleted
 * object.
 */
#include "engine/kel/kelRoom.h"

#include "engine/kel/kelEvent.h"
#include "engine/kel/kelPlane.h"
#include "engine/kel/kelRect.h"
#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "engine/platform/VPalette.h"
#include "tests/engine/kel/SceneFixture.h"

namespace
{
using Kind = PlatformMessage::Kind;

// Notes its own deletion and every event it is offered.
class Watched : public kelView
{
public:
    explicit Watched(int* events = nullptr, bool* deleted = nullptr)
        : events(events), deleted(deleted)
    {
    }
    ~Watched() override
    {
        if (deleted)
            *deleted = true;
    }
    int32_t HandleEvent(kelEvent& event) override
    {
        if (events)
            ++*events;
        return 0;
    }
    // Both pointers belong to the test, and null means that nothing is noted. What they point to
    // has to last as long as the feature can still write to it.
    int* events;
    bool* deleted;
};

class kelRoomTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        tex::Picture grey;
        grey.palette[1] = {128, 128, 128};
        AddCel(grey, 0, SolidCel(10, 10, 1));
        WritePicture(900, grey);
    }
};
} // namespace

TEST_F(kelRoomTest, ARoomChangeDeletesTheFeaturesThatWereNeverInitialised)
{
    StartScene(new kelRoom);
    bool pendingDeleted = false;
    bool castDeleted = false;
    new Watched(nullptr, &pendingDeleted);
    auto* inCast = new Watched(nullptr, &castDeleted);
    inCast->Init();
    // Only the feature without Init is counted, as inCast left the list when it was initialised.
    EXPECT_EQ(kelFeature::PendingFeatures().Count(), 1);
    TheGame->ChangeRoom(kelGame::kNoRoom);
    EXPECT_TRUE(pendingDeleted);
    EXPECT_TRUE(castDeleted);
    EXPECT_EQ(kelFeature::PendingFeatures().Count(), 0);
}

TEST_F(kelRoomTest, AFeatureInitialisedBeforeTheRoomHasAPlaneStaysPending)
{
    struct Bare : kelRoom
    {
        // Skipping the base Init leaves the room without a plane, which is the state early has to
        // meet.
        void Init() override {}
    };
    StartScene(new Bare);
    auto* early = new kelFeature;
    early->Init();
    EXPECT_TRUE(early->IsInitialised());
    EXPECT_EQ(early->GetPlane(), nullptr);
    EXPECT_TRUE(kelFeature::PendingFeatures().Contains(early));
    // Deleting the feature by hand takes it off the pending list too, without a room change.
    delete early;
    EXPECT_EQ(kelFeature::PendingFeatures().Count(), 0);
}

TEST_F(kelRoomTest, KeyEventsGoToTheKeyHandlerAndPointerEventsToTheRoom)
{
    StartScene(new kelRoom);
    int handlerEvents = 0;
    int roomEvents = 0;
    Watched handler(&handlerEvents);
    auto* inRoom = new Watched(&roomEvents);
    inRoom->Init();
    // The handler is a local, so it is withdrawn below before it goes out of scope. After that a
    // character reaches the feature in the room, and roomEvents goes from 1 to 2.
    TheGame->SetKeyHandler(&handler);
    Send(Kind::Character, 0, 0, 'k');
    Send(Kind::KeyDown, 0, 0, 'K');
    Send(Kind::LeftDown, 5, 5);
    EXPECT_EQ(handlerEvents, 2);
    EXPECT_EQ(roomEvents, 1);
    TheGame->SetKeyHandler(nullptr);
    Send(Kind::Character, 0, 0, 'k');
    EXPECT_EQ(roomEvents, 2);
}

TEST_F(kelRoomTest, TheDiagnosticTextsComeWithTheirSettingsAndGoWithTheRoom)
{
    // Written before the scene starts, since both texts have to exist as soon as StartScene
    // returns.
    folder.Write("VELMORA.INI", "[Settings]\nShowFrameRate=1\nShowMousePosition=1\n");
    StartScene(new kelRoom);
    ASSERT_NE(FrameRateText, nullptr);
    ASSERT_NE(MousePositionText, nullptr);
    EXPECT_EQ(FrameRateText->GetPriority(), 9999);
    EXPECT_TRUE(FrameRateText->IsVisible());
    EXPECT_EQ(MousePositionText->GetRect(), (Rect{0, 15, 60, 30}));

    // The loop writes into them: the frames of the last second, and where the mouse is.
    RunFrames(1);
    Send(Kind::MouseMove, 50, 60);
    RunFrames(1);
    EXPECT_STREQ(MousePositionText->GetText(), "50, 60");
    RunFrames(60);
    EXPECT_STREQ(FrameRateText->GetText(), "60 fps");
    TheGame->ChangeRoom(kelGame::kNoRoom);
    EXPECT_EQ(FrameRateText, nullptr);
    EXPECT_EQ(MousePositionText, nullptr);
}

TEST_F(kelRoomTest, TheRoomsGammaBrightensItsPicturesAndFills)
{
    VPalette palette;
    // The palette is a local, so the last line of the test withdraws it before it is destroyed.
    VPalette::SetScreen(&palette);
    StartScene(new kelRoom);
    auto* view = new kelView;
    view->InitAt(900, 10, 10, 1);
    view->Show();
    auto* panel = new kelPlane(false);
    panel->SetSize(50, 50);
    panel->MoveTo(100, 100);
    panel->Show();
    auto* onPanel = new kelView;
    onPanel->SetPlane(panel);
    onPanel->InitAt(900, 0, 0, 1);
    onPanel->Show();
    RunFrames(1);
    EXPECT_EQ(PixelAt(10, 10), 0x808080u);

    // Both views are already on screen, one on the room's plane and one on the panel, so the new
    // gamma has to reach pictures drawn before. 128 becomes 255 x (128 / 255)^(1 / 1.5) = 161, or
    // 0xA1, while 0 and 255 stay as they are. That turns the fill of the box below into (161, 0,
    // 255).
    Room()->SetGamma(1.5);
    RunFrames(1);
    EXPECT_EQ(PixelAt(10, 10), 0xA1A1A1u);
    EXPECT_EQ(PixelAt(100, 100), 0xA1A1A1u);
    auto* box = new kelRect;
    box->Init();
    box->SetSize(4, 4);
    box->MoveTo(300, 300);
    box->SetFillColor(128, 0, 255);
    box->Show();
    RunFrames(1);
    EXPECT_EQ(PixelAt(301, 301), 0xA100FFu);
    VPalette::SetScreen(nullptr);
}
