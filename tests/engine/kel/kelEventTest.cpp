/*
 * Sends platform messages into a room and checks which planes and features get them, in what order
 * and with what coordinates. Panel makes shown planes and Feature puts recorders on them that
 * write to one shared log, so the log gives the order across planes. The capture plane comes first
 * in the choice of plane, then the modal plane, then the topmost shown plane under the point. The
 * other tests cover dragging, raising, closing and deleting planes, which change that choice.
 */
#include "engine/kel/kelEvent.h"

#include "engine/kel/kelFeature.h"
#include "engine/kel/kelPlane.h"
#include "engine/kel/kelRoom.h"
#include "tests/engine/kel/SceneFixture.h"

#include <string>
#include <vector>

namespace
{
using Kind = PlatformMessage::Kind;

// A feature that notes every event offered to it and claims those it is told to.
class Recorder : public kelFeature
{
public:
    Recorder(std::string name, std::vector<std::string>& log, bool claims = false)
        : name(std::move(name)), log(log), claims(claims)
    {
    }
    int32_t HandleEvent(kelEvent& event) override
    {
        // Written before this recorder may claim the event, so "(claimed)" means that an earlier
        // one did.
        log.push_back(name + (event.claimed ? "(claimed)" : ""));
        lastX = event.x;
        lastY = event.y;
        if (!event.claimed && claims)
            event.claimed = 1;
        // Closing happens inside the handler, while the plane is still passing the event on to its
        // features.
        if (!event.claimed && closesPlane)
        {
            plane->Close();
            event.claimed = 1;
        }
        return event.claimed;
    }
    std::string name;
    std::vector<std::string>& log;
    bool claims;
    bool closesPlane = false;
    int32_t lastX = 0;
    int32_t lastY = 0;
};

class kelEventTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        StartScene(new kelRoom);
    }

    // A shown plane of 200 x 100 at (x, y).
    kelPlane* Panel(int32_t x, int32_t y, bool modal = false)
    {
        auto* panel = new kelPlane(modal);
        panel->SetSize(200, 100);
        panel->MoveTo(x, y);
        panel->Show();
        return panel;
    }

    Recorder* Feature(kelPlane* plane, const char* name, int32_t priority, bool claims = false)
    {
        auto* feature = new Recorder(name, log, claims);
        feature->SetPlane(plane);
        feature->SetPriority(priority);
        feature->Init();
        feature->Show();
        return feature;
    }

    std::vector<std::string> log;
};
} // namespace

TEST_F(kelEventTest, AClickGoesToItsPlaneFocusFirstThenTheCastByPriority)
{
    kelPlane* panel = Panel(100, 100);
    Feature(Room()->GetBasePlane(), "base", 1);
    Feature(panel, "low", 1);
    Recorder* high = Feature(panel, "high", 5, true);
    Recorder* focus = Feature(panel, "focus", 0);
    panel->SetFocus(focus);
    panel->SetFocus(nullptr);
    panel->SetFocus(focus);
    // SetFocus makes its plane the capture plane. That is cleared here, so the click finds the
    // panel by its position alone.
    Room()->SetCapturePlane(nullptr);
    Send(Kind::LeftDown, 150, 130);
    // A claimed event is still offered to the rest. The focus gets it first and again in its turn
    // in the cast, and setting the same focus twice adds no further call.
    EXPECT_EQ(log, (std::vector<std::string>{"focus", "high", "low(claimed)", "focus(claimed)"}));
    // Features see coordinates relative to their plane: 150 - 100 = 50 and 130 - 100 = 30.
    EXPECT_EQ(high->lastX, 50);
    EXPECT_EQ(high->lastY, 30);
}

TEST_F(kelEventTest, KeyEventsPassEveryShownPlaneFromTheTop)
{
    kelPlane* lower = Panel(0, 0);
    kelPlane* upper = Panel(300, 300);
    kelPlane* hidden = Panel(50, 50);
    hidden->Hide();
    Feature(Room()->GetBasePlane(), "base", 1);
    Feature(lower, "lower", 1, true);
    Feature(upper, "upper", 1);
    Feature(hidden, "hidden", 1);
    Send(Kind::Character, 0, 0, 'a');
    // The hidden plane is skipped, though it was made last. The claim by "lower" doesn't stop the
    // key from reaching the base plane.
    EXPECT_EQ(log, (std::vector<std::string>{"upper", "lower", "base(claimed)"}));
}

TEST_F(kelEventTest, AModalPlaneTakesEveryEventUntilItHides)
{
    kelPlane* dialog = Panel(200, 200, true);
    Feature(Room()->GetBasePlane(), "base", 1);
    Feature(dialog, "dialog", 1);
    EXPECT_EQ(Room()->GetModalPlane(), dialog);
    // The point (5, 5) is outside the dialog, yet the dialog gets the press and the base plane
    // nothing.
    Send(Kind::LeftDown, 5, 5);
    Send(Kind::Character, 0, 0, 'x');
    EXPECT_EQ(log, (std::vector<std::string>{"dialog", "dialog"}));

    dialog->Hide();
    EXPECT_EQ(Room()->GetModalPlane(), nullptr);
    log.clear();
    Send(Kind::LeftDown, 5, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"base"}));
}

TEST_F(kelEventTest, ATitleBarDragIsClampedToTheScreenAndAReleaseOutsideEndsIt)
{
    kelPlane* base = Room()->GetBasePlane();
    kelPlane* dialog = Panel(100, 100);
    // Grabs the title bar 10 pixels right of and 5 below the plane's corner; the drag keeps that
    // distance.
    Send(Kind::LeftDown, 110, 105);
    EXPECT_TRUE(dialog->IsDragging());
    EXPECT_EQ(Room()->GetCapturePlane(), dialog);
    // Unclamped, the left edge would be 900 - 10 = 890, so it stops at 439. The top is 150 - 5 =
    // 145.
    Send(Kind::MouseMove, 900, 150);
    EXPECT_EQ(dialog->GetLeft(), 639 - 200);
    EXPECT_EQ(dialog->GetTop(), 145);
    Send(Kind::MouseMove, -50, -50);
    EXPECT_EQ(dialog->GetLeft(), 0);
    EXPECT_EQ(dialog->GetTop(), 0);
    // The plane is at (0, 0) and far from this point. The release reaches it because it holds the
    // capture.
    Send(Kind::LeftUp, 630, 470);
    EXPECT_FALSE(dialog->IsDragging());
    EXPECT_EQ(Room()->GetCapturePlane(), nullptr);

    // Hiding a plane ends its drag.
    Send(Kind::LeftDown, 10, 5);
    dialog->Hide();
    dialog->Show();
    EXPECT_FALSE(dialog->IsDragging());
    Send(Kind::LeftUp, 10, 5);

    // The base plane never drags, and a press below the title bar starts nothing.
    Send(Kind::LeftDown, 400, 0);
    EXPECT_FALSE(base->IsDragging());
    Send(Kind::LeftDown, 10, 50);
    EXPECT_FALSE(dialog->IsDragging());
}

TEST_F(kelEventTest, APressRaisesItsPlane)
{
    kelPlane* lower = Panel(100, 100);
    kelPlane* upper = Panel(150, 150);
    // This point is left of the upper panel and so hits only the lower one. A higher index is
    // nearer the top, so the press moves the lower panel to 2.
    Send(Kind::LeftDown, 120, 140);
    EXPECT_EQ(Room()->PlaneAtIndex(2), lower);
    EXPECT_EQ(Room()->PlaneAtIndex(1), upper);
}

TEST_F(kelEventTest, ClosingAPlaneFromAFeaturesHandlerDeletesItAtTheNextUpdate)
{
    kelPlane* panel = Panel(100, 100);
    Recorder* closer = Feature(panel, "closer", 1);
    closer->closesPlane = true;
    Send(Kind::LeftDown, 150, 150);
    EXPECT_TRUE(panel->IsClosed());
    // The plane and the feature whose handler is still running must outlive the event, so closing
    // only marks the plane. The count stays at 2, the base plane and the panel, until the update.
    EXPECT_EQ(Room()->PlaneCount(), 2);
    RunFrames(1);
    EXPECT_EQ(Room()->PlaneCount(), 1);
}

TEST_F(kelEventTest, ADeletedPlaneLeavesNoCaptureAndNoModalLinkBehind)
{
    kelPlane* first = Panel(100, 100, true);
    kelPlane* second = Panel(150, 150, true);
    EXPECT_EQ(second->GetPreviousModal(), first);
    // The first plane is the one that second would hand the modal role back to. Its link must be
    // cleared, or hiding second would make a deleted plane modal.
    delete first;
    EXPECT_EQ(second->GetPreviousModal(), nullptr);
    second->Hide();
    EXPECT_EQ(Room()->GetModalPlane(), nullptr);

    kelPlane* panel = Panel(0, 0);
    Recorder* focus = Feature(panel, "focus", 1);
    panel->SetFocus(focus);
    EXPECT_EQ(Room()->GetCapturePlane(), panel);
    // The panel holds the capture through its focus. With it gone, the press and the lookup at the
    // same point fall through to the base plane.
    delete panel;
    EXPECT_EQ(Room()->GetCapturePlane(), nullptr);
    Send(Kind::LeftDown, 10, 10);
    EXPECT_EQ(Room()->PlaneAt(10, 10), Room()->GetBasePlane());
}

TEST_F(kelEventTest, PlaneAtPrefersCaptureThenModalThenTheTopmostShownPlane)
{
    kelPlane* base = Room()->GetBasePlane();
    kelPlane* panel = Panel(100, 100);
    EXPECT_EQ(Room()->PlaneAt(300, 200), panel) << "edges count in";
    EXPECT_EQ(Room()->PlaneAt(301, 200), base);
    kelPlane* dialog = Panel(400, 300, true);
    // The point lies in the panel, but the modal dialog takes it. Below, a capture by the panel
    // wins in turn over the dialog at a point inside the dialog.
    EXPECT_EQ(Room()->PlaneAt(150, 150), dialog);
    Room()->SetCapturePlane(panel);
    EXPECT_EQ(Room()->PlaneAt(450, 350), panel);
}
