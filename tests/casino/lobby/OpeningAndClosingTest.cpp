// The opening, credits and closing rooms: the opening moves on with no movie device, even when
// the first-room setting names the opening itself; a key leaves the credits; a click cuts the
// closing picture short.
#include "casino/lobby/RoomCredits.h"
#include "engine/kel/kelView.h"
#include "engine/platform/PlatformMessage.h"
#include "engine/platform/VApplication.h"
#include "engine/platform/VIniFile.h"
#include "tests/casino/LobbyFixture.h"

#include <gtest/gtest.h>

namespace
{
using OpeningAndClosingTest = lobby_test::LobbyTest;

TEST_F(OpeningAndClosingTest, TheOpeningNamedAsTheFirstRoomGoesOnToTheLobby)
{
    Start();
    TheApplication->GetSettings()->WriteInt("Room", Game::kOpeningRoom);
    game->RequestRoom(Game::kOpeningRoom);
    Frames(5);
    EXPECT_EQ(game->GetCurrentRoomNumber(), Game::kLobby);
    EXPECT_EQ(game->GetPreviousRoom(), Game::kOpeningRoom);
}

TEST_F(OpeningAndClosingTest, AKeyLeavesTheCreditsAndAClickEndsTheClosingWaitAtOnce)
{
    Start();
    game->RequestRoom(Game::kCreditsRoom);
    Frames(10);
    ASSERT_NE(RoomCredits::Current, nullptr);
    const int32_t y = RoomCredits::Current->GetCredits()->GetY();
    Frames(8);
    EXPECT_LT(RoomCredits::Current->GetCredits()->GetY(), y) << "the credits scroll up";
    Post(PlatformMessage::Kind::Character, 0, 0);
    EXPECT_EQ(game->GetCurrentRoomNumber(), Game::kLobby);

    game->RequestRoom(Game::kClosingRoom);
    Frames(3);
    ASSERT_EQ(game->GetCurrentRoomNumber(), Game::kClosingRoom);
    const uint32_t before = platform.GetFramesRun();
    platform.SetFrameLimit(before + 1000);
    Post(PlatformMessage::Kind::LeftDown, 300, 200);
    game->Play();
    EXPECT_LT(platform.GetFramesRun(), before + 60) << "well before the five seconds";
}
} // namespace
