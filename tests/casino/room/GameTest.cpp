/*
 * Runs the whole Game on the headless platform: how it starts, changes rooms and quits, and the
 * values it hands to the rooms, such as names, stakes, limits, jackpots and the grand prize. Each
 * case builds its own game through MakeGame, after writing any settings it needs, and moves it on
 * a frame at a time. Game, rooms and session are tied together by globals such as TheGame,
 * TheORVOCore and AutoReturnRoom, which outlive a case and have to be put back.
 */
#include "casino/room/Game.h"

#include "casino/files/PlayerFile.h"
#include "casino/lobby/Room0.h"
#include "casino/online/ORVO.h"
#include "engine/kel/kelText.h"
#include "engine/platform/SystemMessageBox.h"
#include "engine/platform/VPalette.h"
#include "games/RegisterGames.h"
#include "games/poker/online/WEXRoomPoker.h"
#include "games/poker/room/RoomPoker.h"
#include "tests/casino/PlayerTestSupport.h"
#include "tests/support/HeadlessFixture.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <iterator>

namespace
{
class GameTest : public test_support::HeadlessTest
{
protected:
    void TearDown() override
    {
        // The session pointer goes first: a case may have aimed it at a local ORVO that no longer
        // exists, and the game's destruction must not find it. AutoReturnRoom is reset so that the
        // next case does not inherit a room.
        TheORVOCore = nullptr;
        game.reset();
        AutoReturnRoom = 0;
        HeadlessTest::TearDown();
    }

    // Settings must be in the folder before this call, because AutoReturnRoom and the characters'
    // switches are already read when it returns. The fixture owns the game; TheGame merely points
    // to it. A case may call this again after destroying the first game.
    Game& MakeGame()
    {
        RegisterGames();
        MakeApplication();
        game = std::make_unique<Game>();
        TheGame = game.get();
        return *game;
    }

    // The request takes effect in the frame that follows, so the new room can be examined on
    // return.
    void GoToRoom(int32_t room)
    {
        game->RequestRoom(room);
        RunOneFrame(*game);
    }

    std::unique_ptr<Game> game;
};

TEST_F(GameTest, FirstRoomIsTheRoomSettingAndTheLobbyWithoutIt)
{
    RunOneFrame(MakeGame());
    EXPECT_EQ(game->GetCurrentRoomNumber(), Game::kLobby);
    // The first game is destroyed so that the second one starts afresh and meets the Room setting.
    game.reset();

    folder.Write("VELMORA.INI", "[Settings]\nRoom=5\n");
    RunOneFrame(MakeGame());
    EXPECT_EQ(game->GetCurrentRoomNumber(), 5);
}

TEST_F(GameTest, OnLineWaitingRoomUsesUpTheAutoReturnRoom)
{
    // Room 9008 is the on-line waiting room. AutoReturnRoom is 5 once the game is made, and the
    // first frame, which enters the waiting room, sets it back to 0.
    folder.Write("VELMORA.INI", "[Settings]\nORVOAutoReturnRoom=5\nRoom=9008\n");
    MakeGame();
    EXPECT_EQ(AutoReturnRoom, 5);
    RunOneFrame(*game);
    EXPECT_EQ(game->GetCurrentRoomNumber(), Game::kOnlineWaitingRoom);
    EXPECT_EQ(AutoReturnRoom, 0);
    // Without the service's libraries the session ends in the lobby.
    for (int32_t frame = 0; frame < 10; ++frame)
        RunOneFrame(*game);
    EXPECT_EQ(TheORVOCore, nullptr);
    EXPECT_EQ(game->GetCurrentRoomNumber(), Game::kLobby);
}

TEST_F(GameTest, BusyCursorStaysUpUntilTheNewRoomsFirstScreenUpdate)
{
    MakeGame();
    // The busy cursor is up before any frame has run; the first frame enters the room, updates the
    // screen and brings the arrow back.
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
    // The answer must be waiting before ConfirmQuit puts the question.
    platform.QueueAnswer(IDYES);
    EXPECT_EQ(game->ConfirmQuit(0), 1);
    platform.SetFrameLimit(platform.GetFramesRun() +
                           1000); // a guard: the closing room ends it sooner
    // Play returns when the program ends. Were it the guard that stopped it, at least 1,000 frames
    // would have run and the bound of 5 * 60 + 10 = 310 below would fail.
    game->Play();
    EXPECT_EQ(game->GetCurrentRoomNumber(), Game::kClosingRoom);
    EXPECT_EQ(game->GetPreviousRoom(), Game::kLobby);
    // The closing picture stays its five seconds.
    EXPECT_LT(platform.GetFramesRun(), 5u * 60u + 10u);
}
// Every game table is built; only a number no room answers to falls back, to the lobby.
TEST_F(GameTest, EveryRoomNumberBuildsItsRoom)
{
    MakeGame();
    for (const int32_t unknown : {12345, -7})
    {
        GoToRoom(unknown);
        EXPECT_NE(dynamic_cast<Room0*>(game->GetRoom()), nullptr) << unknown;
    }
    // The room's type is checked along with its number, since a lobby built as the fallback could
    // otherwise pass for the table.
    for (int32_t table = 0; table <= 7; ++table)
    {
        GoToRoom(table);
        EXPECT_EQ(game->GetCurrentRoomNumber(), table);
        EXPECT_EQ(dynamic_cast<Room0*>(game->GetRoom()), nullptr) << table;
    }
    // A game table is left by its Exit menu only: three seconds on, the player is still there.
    for (int32_t frame = 0; frame <= 180; ++frame)
        RunOneFrame(*game);
    EXPECT_EQ(game->GetCurrentRoomNumber(), 7);
}

TEST_F(GameTest, RoomFourIsTheOffLinePokerTableOrTheOnLineOneInASession)
{
    MakeGame();
    GoToRoom(RoomPoker::kRoomNumber);
    EXPECT_NE(dynamic_cast<RoomPoker*>(game->GetRoom()), nullptr);
    ORVO core;
    TheORVOCore = &core;
    GoToRoom(RoomPoker::kRoomNumber);
    EXPECT_NE(dynamic_cast<WEXRoomPoker*>(game->GetRoom()), nullptr);
    // The on-line table is left while its session still exists. Otherwise the room would last
    // until TearDown, when the local core is already gone.
    GoToRoom(Game::kCreditsRoom);
    TheORVOCore = nullptr;
}

TEST_F(GameTest, RoomChangesCarryTheBrightnessAndTheCharacterRoomSilencesTheMusic)
{
    MakeGame();
    RunOneFrame(*game);
    // The gamma is set before the room change, because it is the change that carries it to the
    // screen's palette.
    game->GetPlayerRecord(0)->gamma = 1.25;
    GoToRoom(Game::kCharacterRoom);
    ASSERT_NE(VPalette::GetScreen(), nullptr);
    EXPECT_DOUBLE_EQ(VPalette::GetScreen()->GetGamma(), 1.25);
    // Entering the character room switches the music off in the player's record itself.
    EXPECT_EQ(game->GetPlayerRecord(0)->backgroundAudio, 0);

    game->InitPlayerRecord(3);
    EXPECT_DOUBLE_EQ(game->GetPlayerRecord(3)->gamma, 1.25)
        << "a new record takes the gamma in force";
}

TEST_F(GameTest, GameNamesByRoomNumber)
{
    const std::pair<int32_t, const char*> cases[] = {
        {0, "Blackjack"}, {3, "Pai Gow Poker"}, {7, "Video Poker"}, {8, "Sync Viewer"},
        {9, "???"},       {9000, "???"},        {-2, "???"},
    };
    MakeGame();
    char buffer[Game::kGameNameSize];
    for (const auto& [room, name] : cases)
    {
        game->GetGameName(room, buffer);
        EXPECT_STREQ(buffer, name) << room;
    }
    // -1 asks for the current room's game, so a room must have been entered first. The lobby has
    // no game and gives the question marks; -2 has no such meaning and is simply unknown.
    RunOneFrame(*game);
    game->GetGameName(-1, buffer);
    EXPECT_STREQ(buffer, "???") << "the lobby";
    GoToRoom(1);
    game->GetGameName(-1, buffer);
    EXPECT_STREQ(buffer, "Craps");
}

TEST_F(GameTest, TheCharactersSwitchesAreReadWithTheGame)
{
    // MegaBlinks is left out to show that a missing switch reads as 0, and NoHabits is 2 to show
    // that the number itself is kept.
    folder.Write("VELMORA.INI", "[Settings]\nMegaHabits=1\nNoHabits=2\n");
    MakeGame();
    EXPECT_EQ(MegaHabits, 1);
    EXPECT_EQ(MegaBlinks, 0);
    EXPECT_EQ(NoHabits, 2);
    // These globals are not among those TearDown restores, so the case clears them itself.
    MegaHabits = NoHabits = 0;
}

// A damaged "user3.log" whose own field names "user5.log" never overwrites the other player.
TEST_F(GameTest, APlayerIsSavedToTheFileThatCarriesTheName)
{
    MakeGame();
    const PlayerRecord bob = test_support::HumanPlayer("Bob", "user5.log");
    ASSERT_TRUE(PlayerFile::Write(bob, "user5.log"));
    // Ann's record names Bob's file but is stored in user3.log. Saving must go by the name inside
    // the files: her bank lands in user3.log and the field is corrected in the file and in memory.
    PlayerRecord ann = test_support::HumanPlayer("Ann", "user5.log");
    ASSERT_TRUE(PlayerFile::Write(ann, "user3.log"));

    *game->GetPlayerRecord(0) = ann;
    game->GetPlayerRecord(0)->bank = MakeMoney(1234, 0);
    EXPECT_EQ(game->SavePlayerRecord(0), 1);
    PlayerRecord read;
    ASSERT_TRUE(PlayerFile::Read(read, "user5.log"));
    EXPECT_STREQ(read.name, "Bob");
    ASSERT_TRUE(PlayerFile::Read(read, "user3.log"));
    EXPECT_EQ(read.bank.dollars, 1234);
    EXPECT_STREQ(read.fileName, "user3.log") << "the field follows the file";
    EXPECT_STREQ(game->GetPlayerRecord(0)->fileName, "user3.log");

    // A new player with another player's file in its field is not written at all.
    *game->GetPlayerRecord(1) = test_support::HumanPlayer("Cy", "user5.log");
    // No file carries the name Cy, and the one in the field is Bob's, so the save is refused with
    // 0.
    EXPECT_EQ(game->SavePlayerRecord(1), 0);
    ASSERT_TRUE(PlayerFile::Read(read, "user5.log"));
    EXPECT_STREQ(read.name, "Bob");
}

TEST_F(GameTest, StakesStartAt5AndTheHighStakesTablesReadAs100)
{
    MakeGame();
    EXPECT_EQ(game->GetTableStakes(), Game::kDefaultStakes);
    // Stakes of 0 mark the high-stakes tables, so what is read back is 100 and not the number set.
    // -1 is returned unchanged.
    EXPECT_EQ(game->SetTableStakes(0), 0);
    EXPECT_EQ(game->GetTableStakes(), 100);
    game->SetTableStakes(-1);
    EXPECT_EQ(game->GetTableStakes(), -1);
}

TEST_F(GameTest, LimitsAndComputerBanksFollowTheCurrentRoomAndSession)
{
    MakeGame();
    // The stakes stay at 10 through the next two rooms, yet the limits differ: 25 to 2,000 in room
    // 4, and 1 to 1,000,000,000 in room 6.
    game->SetTableStakes(10);
    int32_t minimum = 0;
    int32_t maximum = 0;
    GoToRoom(4);
    game->GetTableLimits(minimum, maximum);
    EXPECT_EQ(minimum, 25);
    EXPECT_EQ(maximum, 2'000);
    Money bank;
    game->GetDefaultComputerBank(bank);
    EXPECT_EQ(bank.dollars, 5'000);

    GoToRoom(6);
    game->GetTableLimits(minimum, maximum);
    EXPECT_EQ(minimum, 1);
    EXPECT_EQ(maximum, 1'000'000'000);

    GoToRoom(0);
    game->SetTableStakes(0);
    game->GetDefaultComputerBank(bank);
    EXPECT_EQ(bank.dollars, 100'000);
    EXPECT_EQ(bank.cents, 0);

    // With a session in place the limits follow the stakes of 500: the minimum equals them and the
    // maximum is 50 * 500 = 25,000.
    ORVO onlineCore;
    TheORVOCore = &onlineCore;
    game->SetTableStakes(500);
    game->GetTableLimits(minimum, maximum);
    EXPECT_EQ(minimum, 500);
    EXPECT_EQ(maximum, 25'000);
    game->GetDefaultComputerBank(bank);
    EXPECT_EQ(bank.dollars, 0) << "no computer player brings a bank to a $500 table";
}

TEST_F(GameTest, JackpotsStartAndResetToTheirCoinsValues)
{
    MakeGame();
    // The two lists go together by position: coin 0 resets to 25,000 and coin 100 to 10,000,000.
    constexpr int32_t kCoins[] = {0, 1, 5, 25, 100};
    constexpr int32_t kResetValues[] = {25'000, 500'000, 1'000'000, 5'000'000, 10'000'000};
    for (int32_t i = 0; i < 5; ++i)
    {
        EXPECT_EQ(game->GetProgressiveJackpot(kCoins[i]), kResetValues[i]);
        game->SetProgressiveJackpot(kCoins[i], 123);
    }
    // Coin 2 has no jackpot, so setting 99 is ignored and 0 is read. The loop after it finds 123
    // everywhere, which proves that no neighbour was changed instead.
    game->ResetProgressiveJackpot(2);
    game->SetProgressiveJackpot(2, 99);
    EXPECT_EQ(game->GetProgressiveJackpot(2), 0);
    for (int32_t i = 0; i < 5; ++i)
    {
        EXPECT_EQ(game->GetProgressiveJackpot(kCoins[i]), 123) << "coin 2 has no jackpot";
        game->ResetProgressiveJackpot(kCoins[i]);
        EXPECT_EQ(game->GetProgressiveJackpot(kCoins[i]), kResetValues[i]);
    }
}

TEST_F(GameTest, GrandPrizesComeInMatchingPicturePairsAndPricesEndingIn99)
{
    struct PrizeKind
    {
        int32_t kind;
        int32_t firstPicture;
        int32_t secondPicture;
        int32_t lowestPrice;
        int32_t highestPrice;
    };
    constexpr PrizeKind kKinds[] = {
        {GrandPrize::kBoat, 90070, 90106, 15'099, 19'999},
        {GrandPrize::kBoat, 90071, 90105, 15'099, 19'999},
        {GrandPrize::kCar, 90072, 90115, 55'099, 64'999},
        {GrandPrize::kCar, 90073, 90111, 25'099, 29'999},
        {GrandPrize::kCar, 90074, 90112, 25'099, 29'999},
        {GrandPrize::kCar, 90075, 90113, 25'099, 29'999},
        {GrandPrize::kCar, 90076, 90108, 35'099, 49'999},
        {GrandPrize::kCar, 90077, 90109, 35'099, 49'999},
        {GrandPrize::kCar, 90078, 90110, 35'099, 49'999},
        {GrandPrize::kTruck, 90081, 90114, 17'099, 23'999},
    };
    MakeGame();
    // Counts how often each row of kKinds was drawn; after 3,000 draws every row must have turned
    // up.
    std::array<int32_t, std::size(kKinds)> seen{};
    for (int32_t draw = 0; draw < 3'000; ++draw)
    {
        const GrandPrize& prize = game->GetGrandPrize();
        // The first picture identifies the row, since it differs in each one while a kind such as
        // kCar has several.
        const auto kind =
            std::find_if(std::begin(kKinds), std::end(kKinds),
                         [&](const PrizeKind& k) { return k.firstPicture == prize.firstPicture; });
        ASSERT_NE(kind, std::end(kKinds)) << prize.firstPicture;
        EXPECT_EQ(prize.kind, kind->kind);
        EXPECT_EQ(prize.secondPicture, kind->secondPicture);
        EXPECT_EQ(prize.stickerPrice % 100, 99);
        EXPECT_GE(prize.stickerPrice, kind->lowestPrice);
        EXPECT_LE(prize.stickerPrice, kind->highestPrice);
        ++seen[kind - std::begin(kKinds)];
        // The next prize is picked at the end, after everything about the present one has been
        // read, so the first pass checks the prize the game started with.
        game->PickGrandPrize();
    }
    for (const int32_t count : seen)
        EXPECT_GT(count, 0);
}
} // namespace
