// The window procedure's Alt keys, help key and joystick buttons.

#include "engine/platform/SystemMessageBox.h"
#include "engine/platform/VApplication.h"
#include "tests/support/WindowEventsFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
using test_support::Seen;

constexpr uint32_t kEnter = 0x0D;

class WindowSystemMessagesTest : public test_support::WindowEventsTest
{
protected:
    static PlatformMessage StickButtons(Kind kind, uint32_t flags, uint8_t joystick = 0)
    {
        PlatformMessage message = Message(kind, flags);
        message.joystick = joystick;
        return message;
    }
};

TEST_F(WindowSystemMessagesTest, AltEnterTogglesFullScreenOutsideTheMovieAndTheCredits)
{
    EnterRoom(9000);
    ASSERT_EQ(GameWindow().IsFullScreen(), 1) << "the settings' defaults open full screen";
    EXPECT_TRUE(Deliver(Message(Kind::SystemKeyDown, kEnter)).empty());
    EXPECT_EQ(GameWindow().IsFullScreen(), 0);
    Deliver(Message(Kind::SystemKeyDown, kEnter));
    EXPECT_EQ(GameWindow().IsFullScreen(), 1);
    EXPECT_EQ(UseDirectDraw, 1);

    for (const int32_t room : {9002, 9006})
    {
        EnterRoom(room);
        Deliver(Message(Kind::SystemKeyDown, kEnter));
        EXPECT_EQ(GameWindow().IsFullScreen(), 1) << "room " << room;
    }
}

TEST_F(WindowSystemMessagesTest, OtherAltKeysReachNoRoomAndAltF4Closes)
{
    EnterRoom(9000);
    EXPECT_TRUE(Deliver(Message(Kind::SystemKeyDown, 'X')).empty());
    EXPECT_TRUE(platform.GetBoxes().empty());
    platform.QueueAnswer(IDYES);
    Deliver(Message(Kind::SystemKeyDown, 0x73));
    ASSERT_EQ(platform.GetBoxes().size(), 1u);
    EXPECT_EQ(platform.GetBoxes().front().caption, "Quitting");
    EXPECT_EQ(game->GetRequestedRoom(), kelGame::kClosingRoom);
}

TEST_F(WindowSystemMessagesTest, TheHelpKeyLeavesFullScreenAndOpensTheHelp)
{
    EnterRoom(9000);
    ASSERT_EQ(GameWindow().IsFullScreen(), 1);
    Deliver(Message(Kind::Help, 0));
    EXPECT_EQ(GameWindow().IsFullScreen(), 0);
    EXPECT_EQ(platform.GetHelpOpened(), std::vector<std::string>{HelpFilePath});
}

TEST_F(WindowSystemMessagesTest, OfButtonsChangedTogetherTheHighestIsReported)
{
    EnterRoom(9000);
    using Events = std::vector<Seen>;
    EXPECT_EQ(Deliver(StickButtons(Kind::JoystickButtonDown, 256 | 1024)),
              (Events{{17, 0, 64, 0, 0}}))
        << "buttons 1 and 3 pressed together";
    EXPECT_EQ(Deliver(StickButtons(Kind::JoystickButtonUp, 512, 1)), (Events{{16, 0, 128, 0, 0}}))
        << "button 2 let go on joystick 2";
    EXPECT_EQ(Deliver(StickButtons(Kind::JoystickButtonUp, 256 | 512 | 1024 | 2048)),
              (Events{{20, 0, 64, 0, 0}}))
        << "all four let go";
    EXPECT_EQ(Deliver(StickButtons(Kind::JoystickButtonDown, 1)), Events{}) << "none changed";
}
} // namespace
