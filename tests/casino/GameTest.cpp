/*
 * Checks how the game picks its first room, shows the busy cursor and quits, by running it on a
 * headless platform. A test may write a settings file first, then calls MakeGame and runs frames;
 * the first frame enters the room.
 */
#include "casino/Game.h"

#include "engine/platform/SystemMessageBox.h"
#include "tests/support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace
{
class GameTest : public test_support::HeadlessTest
{
protected:
    void TearDown() override
    {
        game.reset();
        // A global that outlives the game, so a value read from one test's settings would
        // otherwise reach the next.
        AutoReturnRoom = 0;
        HeadlessTest::TearDown();
    }

    Game& MakeGame()
    {
        MakeApplication();
        game = std::make_unique<Game>();
        TheGame = game.get();
        return *game;
    }

    std::unique_ptr<Game> game;
};

TEST_F(GameTest, FirstRoomIsTheRoomSettingAndTheLobbyWithoutIt)
{
    RunOneFrame(MakeGame());
    EXPECT_EQ(game->GetCurrentRoomNumber(), Game::kLobby);
    game.reset();

    folder.Write("VELMORA.INI", "[Settings]\nRoom=5\n");
    RunOneFrame(MakeGame());
    EXPECT_EQ(game->GetCurrentRoomNumber(), 5);
}

TEST_F(GameTest, OnLineWaitingRoomUsesUpTheAutoReturnRoom)
{
    folder.Write("VELMORA.INI", "[Settings]\nORVOAutoReturnRoom=5\nRoom=9008\n");
    MakeGame();
    // Making the game has already read the setting; entering the waiting room in the first frame
    // sets it back to 0.
    EXPECT_EQ(AutoReturnRoom, 5);
    RunOneFrame(*game);
    EXPECT_EQ(game->GetCurrentRoomNumber(), Game::kOnlineWaitingRoom);
    EXPECT_EQ(AutoReturnRoom, 0);
}

TEST_F(GameTest, BusyCursorStaysUpUntilTheNewRoomsFirstScreenUpdate)
{
    MakeGame();
    EXPECT_EQ(platform.GetCursor(), CursorShape::Busy);
    RunOneFrame(*game);
    EXPECT_EQ(platform.GetCursor(), CursorShape::Arrow);
    EXPECT_EQ(game->IsNotBusy(), 1);
    EXPECT_EQ(RoomJustChanged, 0);
}

TEST_F(GameTest, YesToTheQuitQuestionEndsTheProgramThroughTheClosingRoom)
{
    MakeGame();
    RunOneFrame(*game);
    // Queued beforehand, because ConfirmQuit asks its question and needs the answer within the
    // call.
    platform.QueueAnswer(IDYES);
    EXPECT_EQ(game->ConfirmQuit(0), 1);
    platform.SetFrameLimit(platform.GetFramesRun() +
                           100); // a guard: the closing room ends it sooner
    game->Play();
    EXPECT_EQ(game->GetCurrentRoomNumber(), Game::kClosingRoom);
    EXPECT_EQ(game->GetPreviousRoom(), Game::kLobby);
    // Far below the guard's limit, which shows that the closing room ended the loop.
    EXPECT_LT(platform.GetFramesRun(), 5u);
}
} // namespace
