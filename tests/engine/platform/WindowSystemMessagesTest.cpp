// The window procedure's Alt keys, help key and joystick buttons.

#include "engine/platform/IniFile.h"
#include "engine/platform/SystemMessageBox.h"
#include "engine/platform/VApplication.h"
#include "engine/platform/Window.h"
#include "tests/support/WindowEventsFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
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

// F1 and the Help menu's commands open the shipped page of their topic; full screen is left
// only once a viewer has started, and only for the while: the player's choice stays.
TEST_F(WindowSystemMessagesTest, HelpOpensItsTopicsPageAndLeavesFullScreenOnlyForAViewer)
{
    std::filesystem::create_directory(folder.Path() / "help");
    for (int topic = 1; topic <= 9; ++topic)
        folder.Write("help/topic" + std::to_string(topic) + ".html", "<p>help</p>");
    EnterRoom(9000);
    ASSERT_EQ(GameWindow().IsFullScreen(), 1);
    Deliver(Message(Kind::Help, 0));
    EXPECT_EQ(GameWindow().IsFullScreen(), 0);
    ShowHelpTopic(5);
    ShowHelpTopic(42);
    const std::string pages = folder.Slashed() + "help/";
    EXPECT_EQ(platform.GetHelpOpened(),
              (std::vector<std::string>{pages + "topic1.html", pages + "topic5.html",
                                        pages + "topic1.html"}));
    EXPECT_EQ(test_support::ReadFile(folder.Path() / "VELMORA.INI").find("UseDirectDraw"),
              std::string::npos);
    EXPECT_TRUE(platform.GetBoxes().empty());

    // No viewer: the game stays full screen and says where the pages are.
    GameWindow().EnterFullScreen();
    platform.SetHelpViewer(false);
    Deliver(Message(Kind::Help, 0));
    EXPECT_EQ(GameWindow().IsFullScreen(), 1);
    ASSERT_EQ(platform.GetBoxes().size(), 1u);
    EXPECT_NE(platform.GetBoxes()[0].text.find(pages.substr(0, pages.size() - 1)),
              std::string::npos)
        << platform.GetBoxes()[0].text;
}

// The player's Alt+Enter is written back and holds at the next start; restoring or resizing the
// window clears "MaximizeWindow", so that the next plane shown keeps the player's size.
TEST_F(WindowSystemMessagesTest, ThePlayersWindowChoicesAreWrittenAndKept)
{
    EnterRoom(9000);
    ASSERT_EQ(GameWindow().IsFullScreen(), 1);
    Deliver(Message(Kind::SystemKeyDown, kEnter));
    IniFile settings((folder.Path() / "VELMORA.INI").c_str(), "Settings");
    EXPECT_EQ(settings.GetInt("UseDirectDraw", -1), 0);
    EXPECT_EQ(platform.GetShownMaximized(), true);

    Deliver(Message(Kind::Restored, 0));
    EXPECT_EQ(settings.GetInt("MaximizeWindow", -1), 0);
    GameWindow().Show(); // as every plane shown does
    EXPECT_EQ(platform.GetShownMaximized(), false);
    Deliver(Message(Kind::Maximized, 0));
    EXPECT_EQ(settings.GetInt("MaximizeWindow", -1), 1);

    // The next start opens windowed, as the player left it.
    game.reset();
    application.reset();
    MakeApplication<test_support::LoopApplication>();
    EXPECT_EQ(GameWindow().IsFullScreen(), 0);
    GameWindow().ChooseFullScreen(true);
    EXPECT_EQ(settings.GetInt("UseDirectDraw", -1), 1);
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
