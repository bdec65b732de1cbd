/*
 * Feeds window messages to the application and checks the events that the current room receives.
 * Deliver hands over one message and returns the events it caused, while the idle test posts
 * messages and lets the application fetch them itself. A room must be entered first, since without
 * one nothing is sent. The last test follows the close message through the question box to the
 * closing room.
 */
#include "engine/kel/kelEvent.h"
#include "engine/platform/SystemMessageBox.h"
#include "tests/support/WindowEventsFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
using test_support::Seen;
using WindowInputTest = test_support::WindowEventsTest;

TEST_F(WindowInputTest, MessagesBecomeEventsByTheWindowProcedureRules)
{
    constexpr uint32_t kShift = PlatformMessage::kShiftHeld;
    constexpr uint32_t kCtrl = PlatformMessage::kCtrlHeld;
    constexpr uint32_t kAlt = PlatformMessage::kAltHeld;
    struct Case
    {
        const char* name;
        PlatformMessage message;
        std::vector<Seen> events;
    };
    // An expected event lists its number, key code, flags, x and y. In the flags Shift is 1, Ctrl
    // 2, Alt 4, the left button 8 and the right 16, so a left press with Shift gives 8 | 1 = 9.
    // Enter carries Ctrl though the message holds no key.
    const Case cases[] = {
        {"page up: a character marked as a navigation key's, then key down",
         Message(Kind::KeyDown, 0x21),
         {{4, 0x21, kelEvent::kNavigationKey, 0, 0}, {21, 0x21, 0, 0, 0}}},
        {"a typed '!' is not marked", Message(Kind::Character, '!'), {{4, '!', 0, 0, 0}}},
        {"space: key down only", Message(Kind::KeyDown, 0x20), {{21, 0x20, 0, 0, 0}}},
        {"Ctrl+A character carries Ctrl", Message(Kind::Character, 1), {{4, 1, 2, 0, 0}}},
        {"Enter key down carries Ctrl", Message(Kind::KeyDown, 13), {{21, 13, 2, 0, 0}}},
        {"held keys are not reported on keys",
         Message(Kind::KeyUp, 'A', 0, 0, kShift | kAlt),
         {{22, 'A', 0, 0, 0}}},
        {"left press", Message(Kind::LeftDown, 0, 100, 50, kShift), {{1, 0, 8 | 1, 100, 50}}},
        {"left release", Message(Kind::LeftUp, 0, 3, 4), {{2, 0, 8, 3, 4}}},
        {"right press", Message(Kind::RightDown, 0, 7, 8, kCtrl), {{1, 0, 16 | 2, 7, 8}}},
        {"right release", Message(Kind::RightUp, 0, 7, 8), {{2, 0, 16, 7, 8}}},
        {"move with keys held",
         Message(Kind::MouseMove, 0, 320, 240, kCtrl | kAlt),
         {{3, 0, 2 | 4, 320, 240}}},
    };
    EnterRoom(9000);
    for (const Case& c : cases)
        EXPECT_EQ(Deliver(c.message), c.events) << c.name;
}

TEST_F(WindowInputTest, NothingIsSentWithoutARoom)
{
    EXPECT_TRUE(Deliver(Message(Kind::KeyDown, 'A')).empty());
    EXPECT_TRUE(Deliver(Message(Kind::LeftDown, 0, 5, 5)).empty());
}

TEST_F(WindowInputTest, IdleHandlesOneMessageAFrame)
{
    EnterRoom(9000);
    platform.PostMessage(0, Message(Kind::Character, 'a'));
    platform.PostMessage(0, Message(Kind::Character, 'b'));
    // Drops what was seen so far. It is not cleared between the two Idle calls, so the second
    // brings the total to 2.
    seen.clear();
    TheApplication->Idle();
    EXPECT_EQ(seen, (std::vector<Seen>{{4, 'a', 0, 0, 0}}));
    TheApplication->Idle();
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(WindowInputTest, CloseAsksToQuitExceptInTheClosingRoom)
{
    EnterRoom(9000);
    platform.QueueAnswer(IDYES);
    Deliver(Message(Kind::Close, 0));
    ASSERT_EQ(platform.GetBoxes().size(), 1u);
    EXPECT_EQ(game->GetRequestedRoom(), kelGame::kClosingRoom);

    // The answer only requests the room; the change happens in the next frame.
    RunOneFrame(*game);
    ASSERT_EQ(game->GetCurrentRoomNumber(), kelGame::kClosingRoom);
    Deliver(Message(Kind::Close, 0));
    // Still one box: in the closing room the second close quits without asking.
    EXPECT_EQ(platform.GetBoxes().size(), 1u);
    EXPECT_EQ(game->IsQuitting(), 1);
}
} // namespace
