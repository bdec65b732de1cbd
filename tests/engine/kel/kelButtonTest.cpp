/*
 * Checks how a button answers the mouse, hot keys and time, and how its label follows it. Mouse
 * and key messages are sent straight to the window and are handled before the call returns, so
 * state can be checked on the next line; only the held-button repeat needs frames to run. Two
 * counters on a test button tell the normal action from the alternative one, and looks are checked
 * both as state and as pixels, each cel having its own colour.
 */
#include "engine/kel/kelButton.h"

#include "engine/kel/kelText.h"
#include "tests/engine/kel/WidgetFixture.h"


namespace
{
using Kind = PlatformMessage::Kind;

// Counts its two actions.
class CountingButton : public kelButton
{
public:
    void DoAction(int32_t) override { ++actions; }
    void DoAltAction() override { ++altActions; }
    int32_t actions = 0;
    int32_t altActions = 0;
};

class kelButtonTest : public WidgetTest
{
protected:
    // A button at (100, 100), its middle at (120, 110).
    CountingButton* MakeButton(kelPlane* plane = nullptr)
    {
        // Without a plane the button goes on the room's base plane, whose coordinates are the
        // screen's.
        return Place(new CountingButton, 100, 100, plane ? plane : Base());
    }
    // The control cel is 40 x 20, so the middle is 100 + 20 across and 100 + 10 down. Column 300
    // is well past its last column, 139.
    static constexpr int32_t kOnX = 120;
    static constexpr int32_t kOnY = 110;
    static constexpr int32_t kOffX = 300;
};
} // namespace

TEST_F(kelButtonTest, AClickActsOnTheReleaseAndAReleaseElsewhereDoesNot)
{
    CountingButton* button = MakeButton();
    Send(Kind::LeftDown, kOnX, kOnY);
    EXPECT_TRUE(button->IsTracking());
    EXPECT_EQ(button->GetLook(), kelButton::kLookPressed);
    // The plane takes the capture, not the button; it passes later mouse messages on to the button
    // being tracked.
    EXPECT_EQ(Room()->GetCapturePlane(), Base());
    EXPECT_EQ(button->actions, 0);
    Send(Kind::LeftUp, kOnX, kOnY);
    EXPECT_EQ(button->actions, 1);
    EXPECT_EQ(button->GetLook(), kelButton::kLookOver);
    EXPECT_EQ(Room()->GetCapturePlane(), nullptr);

    // The capture brings the release off the button back to it.
    Send(Kind::LeftDown, kOnX, kOnY);
    Send(Kind::LeftUp, kOffX, kOnY);
    EXPECT_EQ(button->actions, 1);
    EXPECT_EQ(button->GetLook(), kelButton::kLookNormal);
    EXPECT_FALSE(button->IsTracking());
    EXPECT_EQ(Room()->GetCapturePlane(), nullptr);

    // A press elsewhere and a release on the button do nothing either.
    Send(Kind::LeftDown, kOffX, kOnY);
    // No press started the tracking, so the release finds no button to act.
    Send(Kind::LeftUp, kOnX, kOnY);
    EXPECT_EQ(button->actions, 1);
}

TEST_F(kelButtonTest, TheReleasingButtonChoosesTheAction)
{
    CountingButton* button = MakeButton();
    // Either mouse button starts the tracking. The release then decides: left runs DoAction and
    // right DoAltAction, whichever was pressed.
    Send(Kind::RightDown, kOnX, kOnY);
    Send(Kind::LeftUp, kOnX, kOnY);
    EXPECT_EQ(button->actions, 1);
    EXPECT_EQ(button->altActions, 0);
    Send(Kind::RightDown, kOnX, kOnY);
    Send(Kind::RightUp, kOnX, kOnY);
    EXPECT_EQ(button->altActions, 1);
}

TEST_F(kelButtonTest, TheLooksFollowThePointerAndShowTheirCels)
{
    CountingButton* button = MakeButton();
    // The first opaque column. Anything further left is the cel's transparent margin and would
    // show the plane behind.
    const int32_t inside = 100 + kMarginLeft;
    Repaint();
    EXPECT_EQ(PixelAt(inside, kOnY), CelColour(0));
    Send(Kind::MouseMove, kOnX, kOnY);
    EXPECT_EQ(button->GetLook(), kelButton::kLookOver);
    Repaint();
    EXPECT_EQ(PixelAt(inside, kOnY), CelColour(3));
    Send(Kind::MouseMove, kOffX, kOnY);
    EXPECT_EQ(button->GetLook(), kelButton::kLookNormal);

    // Held, the button is pressed on it and normal off it.
    Send(Kind::LeftDown, kOnX, kOnY);
    Send(Kind::MouseMove, kOffX, kOnY);
    // The look follows the pointer while held, but tracking goes on, so coming back shows the
    // pressed look again.
    EXPECT_EQ(button->GetLook(), kelButton::kLookNormal);
    Send(Kind::MouseMove, kOnX, kOnY);
    EXPECT_EQ(button->GetLook(), kelButton::kLookPressed);
    Send(Kind::LeftUp, kOnX, kOnY);

    button->SetLookCels(4, 5, 6, 7);
    button->Disable();
    // The third cel given is the disabled look's.
    EXPECT_EQ(button->GetCel(), 6);
    Send(Kind::LeftDown, kOnX, kOnY);
    Send(Kind::LeftUp, kOnX, kOnY);
    // The one action comes from the release before the button was disabled.
    EXPECT_EQ(button->actions, 1) << "a disabled button ignores clicks";
    button->Enable();
    EXPECT_EQ(button->GetLook(), kelButton::kLookOver) << "the pointer rests on it";
    button->ResetLookCels();
    // The default cels are back, and the over look's is 3. The change takes effect at once,
    // without a new look being set.
    EXPECT_EQ(button->GetCel(), 3);
}

TEST_F(kelButtonTest, AHeldButtonRepeatsAfterItsDelayThenEveryInterval)
{
    CountingButton* button = MakeButton();
    // A delay of 60 ticks, then one action every 6. Counting frames from the press, the actions
    // fall on 61, 67, 73 and 79, so the runs below stop just before and just on those frames.
    button->SetRepeat(60, 6);
    RunFrames(1);
    Send(Kind::LeftDown, kOnX, kOnY);
    // The repeat starts on the frame after the press and waits 60 ticks from there.
    RunFrames(60);
    EXPECT_EQ(button->actions, 0);
    RunFrames(1);
    EXPECT_EQ(button->actions, 1);
    RunFrames(5);
    EXPECT_EQ(button->actions, 1);
    RunFrames(1);
    EXPECT_EQ(button->actions, 2);
    RunFrames(12);
    EXPECT_EQ(button->actions, 4);
    Send(Kind::LeftUp, kOnX, kOnY);
    EXPECT_EQ(button->actions, 5) << "the release adds one";
    // Longer than the delay, so a repeat that outlived the release would have acted again.
    RunFrames(70);
    EXPECT_EQ(button->actions, 5);
}

TEST_F(kelButtonTest, LeavingAHeldButtonStopsTheRepeatForGood)
{
    CountingButton* button = MakeButton();
    button->SetRepeat(60, 6);
    Send(Kind::LeftDown, kOnX, kOnY);
    // Still inside the delay of 60 ticks, so no action has happened when the pointer leaves.
    RunFrames(10);
    Send(Kind::MouseMove, kOffX, kOnY);
    Send(Kind::MouseMove, kOnX, kOnY);
    // Enough for a whole new delay and several intervals: coming back does not start the repeat
    // again. The button is still tracked, though, so the release acts.
    RunFrames(100);
    EXPECT_EQ(button->actions, 0);
    Send(Kind::LeftUp, kOnX, kOnY);
    EXPECT_EQ(button->actions, 1);

    // Hiding a held button ends the tracking and the repeat; the capture stays.
    button->Show();
    Send(Kind::LeftDown, kOnX, kOnY);
    button->Hide();
    EXPECT_FALSE(button->IsTracking());
    // The repeat runs as a script on the button, so having none means it has ended.
    EXPECT_EQ(button->GetScript(), nullptr);
    EXPECT_EQ(Room()->GetCapturePlane(), Base());
}

TEST_F(kelButtonTest, HotKeysAreUpperCasedExceptTheAltKey)
{
    struct Case
    {
        uint8_t hotKey;
        uint8_t altKey;
        uint8_t typed;
        int32_t actions;
        int32_t altActions;
    };
    // A typed letter is compared in upper case and the hot key is stored that way, so 'y' and 'Y'
    // are the same key. The alternative key is stored as given: 'b' is never matched, because a
    // typed 'b' arrives as 'B'. Digits, signs and Return have no case. A key of 0 means none, so
    // even a typed 0 does nothing.
    const Case kCases[] = {
        {'y', 0, 'y', 1, 0},   {'Y', 0, 'y', 1, 0}, {'y', 0, 'Y', 1, 0},
        {0, 'b', 'b', 0, 0},   {0, 'B', 'b', 0, 1}, {'1', '!', '!', 0, 1},
        {'1', '!', '1', 1, 0}, {13, 0, 13, 1, 0},   {0, 0, 0, 0, 0},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(testing::Message() << "typed " << int{c.typed});
        CountingButton* button = MakeButton();
        button->SetHotKey(c.hotKey);
        button->SetAltHotKey(c.altKey);
        Type(c.typed);
        EXPECT_EQ(button->actions, c.actions);
        EXPECT_EQ(button->altActions, c.altActions);
        // Otherwise this button would stay in the room and could take the next case's key.
        delete button;
    }
}

TEST_F(kelButtonTest, AHotKeyShowsThePressedLookOnTheScreenForAMoment)
{
    CountingButton* button = MakeButton();
    button->SetHotKey2('q');
    RunFrames(1);
    // Forgets the copies made by the frame, so the one counted below comes from the key alone.
    platform.ClearBlits();
    const uint64_t before = platform.Milliseconds();
    Type('Q');
    EXPECT_EQ(button->actions, 1);
    // The key's handler itself waits 100 ms on the headless clock before it returns.
    EXPECT_EQ(platform.Milliseconds() - before, 100u);
    ASSERT_EQ(platform.GetBlits().size(), 1u);
    EXPECT_EQ(platform.GetBlits()[0].source, (Rect{0, 0, 640, 480}));
    // The button is already back to its normal look, but nothing has been redrawn since, so the
    // frame buffer still holds the pressed cel.
    EXPECT_EQ(PixelAt(100 + kMarginLeft, kOnY), CelColour(1)) << "the screen as it was copied";
    EXPECT_EQ(button->GetLook(), kelButton::kLookNormal);
}

TEST_F(kelButtonTest, OfButtonsSharingAHotKeyTheFirstEnabledOneTakesIt)
{
    CountingButton* disabled = MakeButton();
    CountingButton* next = MakeButton();
    // Raised above the other's 10, so this button is asked first. While disabled it lets the key
    // through to the next one; once enabled it takes the key, and the other no longer sees it.
    disabled->SetPriority(20);
    disabled->SetHotKey(27);
    next->SetHotKey(27);
    disabled->Disable();
    Type(27);
    EXPECT_EQ(disabled->actions, 0);
    EXPECT_EQ(next->actions, 1);
    disabled->Enable();
    Type(27);
    EXPECT_EQ(disabled->actions, 1);
    EXPECT_EQ(next->actions, 1);
}

TEST_F(kelButtonTest, TheLabelFillsTheOpaqueBoxAndFollowsTheButton)
{
    CountingButton* button = MakeButton();
    button->SetLabel("OK");
    kelText* label = button->GetLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(button->GetLabelText(), "OK");
    // One above the button's own 10, so the label is drawn over it.
    EXPECT_EQ(label->GetPriority(), 11);
    // The box's right and bottom are taken as the last column and row, hence one more.
    EXPECT_EQ(label->GetRect(), (Rect{102, 101, 102 + 36, 101 + 18}));
    EXPECT_TRUE(label->IsVisible());
    button->MoveTo(200, 50);
    // The cel's margins are added to the button's place: 200 + 2, and 51 from 50 + 1 below.
    EXPECT_EQ(label->GetX(), 202);
    EXPECT_EQ(label->GetY(), 51);
    button->SetPriority(40);
    EXPECT_EQ(label->GetPriority(), 41);
    button->Hide();
    EXPECT_FALSE(label->IsVisible());
    button->Show();
    EXPECT_TRUE(label->IsVisible());

    // Centred both ways: "OK" is 12 x 8 in a 36 x 18 box at (202, 51).
    Repaint();
    // (36 - 12) / 2 = 12 and (18 - 8) / 2 = 5, so the letters cover columns 12 to 23 of the box.
    // Columns 11 and 24 must still show the button.
    EXPECT_EQ(PixelAt(202 + 12, 51 + 5), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(202 + 11, 51 + 5), CelColour(0));
    EXPECT_EQ(PixelAt(202 + 24, 51 + 5), CelColour(0));
    button->SetLabel("OKAY");
    // The label object is kept, so a pointer taken earlier stays good.
    EXPECT_EQ(button->GetLabel(), label) << "later calls change the text";
}

TEST_F(kelButtonTest, TheLabelFontFollowsTheLook)
{
    CountingButton* button = MakeButton();
    button->SetLabelFonts(35, 36, 47);
    button->SetLabel("Go");
    kelText* label = button->GetLabel();
    EXPECT_EQ(label->GetFont(), 35);
    button->SetLook(kelButton::kLookOver);
    EXPECT_EQ(label->GetFont(), 36);
    button->SetLook(kelButton::kLookDisabled);
    EXPECT_EQ(label->GetFont(), 47);
    button->SetLook(kelButton::kLookPressed);
    // The pressed look shares the over look's font.
    EXPECT_EQ(label->GetFont(), 36);
    // A font of -1 falls back to the normal one, so all four looks use font 5.
    button->SetLabelFonts(5, -1, -1);
    for (int32_t look : {0, 1, 2, 3})
    {
        button->SetLook(look);
        EXPECT_EQ(label->GetFont(), 5) << "look " << look;
    }
}

TEST_F(kelButtonTest, ALabelledButtonGoesWithItsPlaneWhicheverIsDeletedFirst)
{
    auto* panel = new kelPlane(false);
    panel->Show();
    CountingButton* button = MakeButton(panel);
    button->SetLabel("A");
    CountingButton* second = MakeButton(panel);
    second->SetLabel("B");
    // Each label is a member of the plane's cast in its own right: two buttons and two labels.
    // Deleting a button takes its label along, hence 2 afterwards.
    EXPECT_EQ(panel->GetCast().Count(), 4);
    delete second;
    EXPECT_EQ(panel->GetCast().Count(), 2);
    // The label lies before its button in the cast, so the plane deletes it first.
    EXPECT_EQ(panel->GetCast().At(0), button->GetLabel());
    // The label goes first here, so the button must not delete it a second time when its own turn
    // comes.
    delete panel;
}
