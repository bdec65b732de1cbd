/*
 * Checks the player records that Game keeps for its seats and what becomes of them when banks,
 * loans, credit levels and options change. A case fills seats through SitHuman or Seat, calls
 * Game, then compares the record in memory, the player file in the test's folder, or both. Seats
 * that carry the same name stand for one person, so several cases seat a name twice and look at
 * what the second seat receives. Pointing TheORVOCore at the fixture's core turns the same game
 * into an on-line one, where player files are left alone and options come from the settings.
 */
#include "casino/files/GameBlock.h"
#include "casino/files/PlayerFile.h"
#include "casino/online/ORVO.h"
#include "casino/room/Game.h"
#include "engine/platform/SystemMessageBox.h"
#include "tests/casino/GameFixture.h"
#include "tests/casino/PlayerTestSupport.h"
#include "tests/support/HeadlessFixture.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace
{
using Bytes = std::vector<uint8_t>;

class GameSeatsTest : public test_support::GameTest
{
protected:
    // The reference leads into the game's own record, so an assignment changes the seat at once.
    // The seat must exist, because GetPlayerRecord answers null past the last one and that null
    // would be dereferenced here.
    PlayerRecord& Seat(int32_t seat) { return *game->GetPlayerRecord(seat); }

    // A signed-in human with a file of its own.
    PlayerRecord& SitHuman(int32_t seat, const char* name, const char* fileName)
    {
        // The assignment replaces the whole record, its seat number included, so the number has to
        // be set again afterwards.
        PlayerRecord& record = Seat(seat) = test_support::HumanPlayer(name, fileName);
        record.seatNumber = static_cast<int8_t>(seat);
        return record;
    }

    bool Exists(const char* fileName) { return std::filesystem::exists(folder.Path() / fileName); }

    // RequestRoom is followed by one frame because the room change is carried out by the frame,
    // not by the request.
    void GoToRoom(int32_t room)
    {
        game->RequestRoom(room);
        RunOneFrame(*game);
    }

    // Cases go on line in the middle of a test by storing its address in TheORVOCore; until then
    // they run off line.
    ORVO onlineCore;
};

TEST_F(GameSeatsTest, EverySeatStartsOpen)
{
    for (int32_t seat = 0; seat < Game::kSeats; ++seat)
    {
        EXPECT_EQ(Seat(seat).seatKind, PlayerRecord::kOpenSeat);
        EXPECT_EQ(Seat(seat).seatNumber, seat);
    }
    // Numbers past the end give null. GetGameBlock takes the game first and the seat second: (4,
    // 2) is game 4 of seat 2, so (8, 0) asks for a game that does not exist, not for a seat.
    EXPECT_EQ(game->GetPlayerRecord(8), nullptr);
    EXPECT_EQ(game->GetGameBlock(8, 0), nullptr);
    EXPECT_EQ(game->GetGameBlock(4, 2), &Seat(2).games[4]);
}

// Off line the file follows the bank within the call. On line the call still reports 1, yet the
// file keeps the earlier $1,234.50.
TEST_F(GameSeatsTest, BankChangeRewritesTheFileAtOnceOffLineOnly)
{
    SitHuman(0, "Ann", "user3.log");
    EXPECT_EQ(game->StorePlayerBank("Ann", 1, {1234, 50}, 0, 0, 0), 1);
    EXPECT_EQ(test_support::ReadPlayerFile("user3.log").bank.dollars, 1234);
    EXPECT_EQ(test_support::ReadPlayerFile("user3.log").bank.cents, 50);

    TheORVOCore = &onlineCore;
    EXPECT_EQ(game->StorePlayerBank("Ann", 1, {99, 0}, 0, 0, 0), 1);
    EXPECT_EQ(test_support::ReadPlayerFile("user3.log").bank.dollars, 1234);
}

TEST_F(GameSeatsTest, FailedWriteIsNotPassedOffAsSaved)
{
    SitHuman(0, "Ann", "user3.log");
    // A directory that already has the file's name makes the write fail, while the record in
    // memory can still change.
    std::filesystem::create_directory(folder.Path() / "user3.log");
    EXPECT_EQ(game->StorePlayerBank("Ann", 1, {10, 0}, 0, 0, 0), 0);
    EXPECT_EQ(Seat(0).bank.dollars, 10) << "the record in memory keeps the change";
    // A file name that is not a player file's is never written.
    SitHuman(1, "Bob", "../VELMORA.INI");
    EXPECT_EQ(game->SavePlayerRecord(1), 0);
}

// A bank change is addressed by name and must reach both of Ann's seats. What belongs to the seat
// itself, its number and its character, stays different.
TEST_F(GameSeatsTest, SeatsOfOnePersonStayCopies)
{
    // The addresses serve as two distinguishable character pointers; no character stands behind
    // them, so they may be compared but not followed.
    int marker1 = 0, marker2 = 0;
    SitHuman(0, "Ann", "user3.log").character = reinterpret_cast<BoardCharacter*>(&marker1);
    SitHuman(2, "Ann", "user3.log").character = reinterpret_cast<BoardCharacter*>(&marker2);
    ASSERT_EQ(game->StorePlayerBank("Ann", 1, {777, 0}, 0, 0, 0), 1);

    Bytes first(PlayerRecord::kSize), second(PlayerRecord::kSize);
    PlayerRecord copy = Seat(2);
    // The seat number is evened out in a copy so that the written bytes can be compared whole. The
    // differing character pointers must therefore not show in those bytes.
    copy.seatNumber = 0;
    copy.Write(second.data());
    Seat(0).Write(first.data());
    EXPECT_EQ(first, second);
    EXPECT_EQ(Seat(2).seatNumber, 2);
    // Finding the second marker at seat 2 proves that the update did not copy seat 0's character
    // over it.
    EXPECT_EQ(game->FindSeatOfCharacter(reinterpret_cast<BoardCharacter*>(&marker2)), 2);
}

// The record has a usable player file name, so it is the seat's kind alone that stops the write.
TEST_F(GameSeatsTest, ComputerSeatIsNeverWritten)
{
    PlayerRecord& computer = SitHuman(1, "Chip", "user1.log");
    computer.seatKind = PlayerRecord::kComputer;
    EXPECT_EQ(game->SavePlayerRecord(1), 0);
    EXPECT_FALSE(Exists("user1.log"));
}

TEST_F(GameSeatsTest, UnseatedPlayerWinsOnlyThroughKeno)
{
    // The copy is taken before the seat is opened. From then on Ann exists in her file and at no
    // seat, which is the situation under test.
    PlayerRecord file = SitHuman(0, "Ann", "user4.log");
    Seat(0).MakeOpenSeat();
    ASSERT_TRUE(PlayerFile::Write(file, "user4.log"));
    // Bytes of the unused area show whether the file was written again.
    {
        std::fstream raw(folder.Path() / "user4.log",
                         std::ios::in | std::ios::out | std::ios::binary);
        raw.seekp(3724);
        raw.put('\x5A');
    }
    // The bank equals the one in the file, so the call succeeds without rewriting it and the
    // marker byte survives.
    EXPECT_EQ(game->StorePlayerBank("Ann", 1, {5000, 0}, 1, 0, 0), 1);
    char unused = 0;
    std::ifstream(folder.Path() / "user4.log", std::ios::binary).seekg(3724).get(unused);
    EXPECT_EQ(unused, '\x5A') << "an unchanged bank writes nothing";

    // The file held $5,000, so the new bank of $5,250 is a win of $250, which is added to the Keno
    // block of the file. A name found neither at a seat nor in a file gives 0.
    EXPECT_EQ(game->StorePlayerBank("Ann", 1, {5250, 0}, 1, 0, 0), 1);
    const PlayerRecord after = test_support::ReadPlayerFile("user4.log");
    EXPECT_EQ(after.bank.dollars, 5250);
    EXPECT_EQ(after.games[Game::kKenoRoom].GetMoney(0).dollars, 250);
    EXPECT_EQ(game->StorePlayerBank("Nobody", 1, {1, 0}, 1, 0, 0), 0);
    Money bank;
    EXPECT_TRUE(game->LookUpPlayerBank("Ann", 1, bank));
    EXPECT_EQ(bank.dollars, 5250);
    EXPECT_FALSE(game->LookUpPlayerBank("Nobody", 1, bank));
}

TEST_F(GameSeatsTest, BankChangesGoToTheGamesStatistics)
{
    // One change: the room the player is in, the code passed with it, and the byte offset in the
    // game's block where the amount must arrive.
    struct Case
    {
        int32_t room;
        int32_t code;
        std::size_t offset;
    };
    // The tournament code uses the current room's game; the others name the game.
    constexpr Case kCases[] = {
        {5, Game::kTournamentPrize, 12}, {5, 3, 8}, {9000, 1, 12}, {9000, 6, 0},
        {1, Game::kTournamentPrize, 20}, {0, 0, 16}};
    for (const Case& c : kCases)
    {
        // Emptying the seat first keeps the amount of one case from adding to the next.
        game->ResetSeat(0);
        GoToRoom(c.room);
        const int32_t gameOfCode = c.code == Game::kTournamentPrize ? c.room : c.code;
        // The change is the new bank less the old: 90.50 - 100.00 = -9.50. Dollars and cents both
        // carry the sign, hence -9 and -50.
        game->RecordBankChange(0, {100, 0}, {90, 50}, c.code);
        const Money change = Seat(0).games[gameOfCode].GetMoney(c.offset);
        EXPECT_EQ(change.dollars, -9) << c.room << " " << c.code;
        EXPECT_EQ(change.cents, -50) << c.room << " " << c.code;
    }
    // Room 9000 has no game, so a tournament prize finds no block there, and a change away from
    // the table belongs to none.
    game->ResetSeat(0);
    GoToRoom(9000);
    game->RecordBankChange(0, {100, 0}, {0, 0}, Game::kTournamentPrize);
    game->RecordBankChange(0, {100, 0}, {0, 0}, Game::kAwayFromTable);
    // Both changes are losses of $100, so one recorded by mistake would appear as a negative
    // amount. The step is 4 because amounts also start at offsets such as 12 and 20.
    for (const GameBlock& block : Seat(0).games)
        for (std::size_t offset = 0; offset < 64; offset += 4)
            EXPECT_FALSE(IsNegative(block.GetMoney(offset)));
}

TEST_F(GameSeatsTest, ResetPlayerAsksAndKeepsRulesAndOptions)
{
    PlayerRecord& ann = SitHuman(0, "Ann", "user3.log");
    ann.bank = {12, 34};
    ann.loanOutstanding = 1;
    ann.creditLevel = 4;
    ann.speedDelay = 9;
    // Byte 1 is an option that must outlive the reset. The amounts, one of them negative and one
    // in another game, must return to zero.
    ann.games[0].SetByte(1, 6);
    ann.games[0].SetMoney(16, {500, 0});
    ann.games[0].SetMoney(48, {-20, 0});
    ann.games[4].SetMoney(16, {70, 0});

    // ResetPlayer asks during the call, so the answer has to be queued before it. No leaves the
    // bank as it was and writes no file.
    platform.QueueAnswer(IDNO);
    EXPECT_EQ(game->ResetPlayer("Ann", 0), 0);
    EXPECT_EQ(ann.bank.dollars, 12);
    EXPECT_FALSE(Exists("user3.log"));

    platform.QueueAnswer(IDYES);
    EXPECT_EQ(game->ResetPlayer("Ann", 0), 1);
    // Reading the file back, instead of the record in memory, shows that the reset was also saved.
    const PlayerRecord saved = test_support::ReadPlayerFile("user3.log");
    EXPECT_EQ(saved.bank.dollars, 5000);
    EXPECT_EQ(saved.bank.cents, 0);
    EXPECT_EQ(saved.loanOutstanding, 0);
    EXPECT_EQ(saved.creditLevel, 0);
    EXPECT_EQ(saved.speedDelay, 9);
    EXPECT_EQ(saved.games[0].GetByte(1), 6);
    EXPECT_EQ(saved.games[0].GetMoney(16).dollars, 0);
    EXPECT_EQ(saved.games[0].GetMoney(48).dollars, 0);
    EXPECT_EQ(saved.games[4].GetMoney(16).dollars, 0);
}

// The first seat of each human is kept. Seat 1 is opened as a computer's and seat 2 as Ann's
// second; seat 3 was open already and must come out the same.
TEST_F(GameSeatsTest, LeavingATableOpensComputerAndDuplicateSeats)
{
    SitHuman(0, "Ann", "user3.log");
    SitHuman(1, "Chip", "").seatKind = PlayerRecord::kComputer;
    SitHuman(2, "Ann", "user3.log");
    SitHuman(4, "Bob", "user5.log");
    game->ReleaseTableSeats();
    EXPECT_STREQ(Seat(0).name, "Ann");
    EXPECT_TRUE(Seat(0).IsHuman());
    for (int32_t seat : {1, 2, 3})
    {
        EXPECT_EQ(Seat(seat).seatKind, PlayerRecord::kOpenSeat) << seat;
        EXPECT_EQ(Seat(seat).characterKind, PlayerRecord::kOpenSeatCharacter) << seat;
        EXPECT_STREQ(Seat(seat).name, "") << seat;
    }
    EXPECT_STREQ(Seat(4).name, "Bob");
}

TEST_F(GameSeatsTest, OptionsOnLineComeFromTheSettings)
{
    Seat(0).picture = 7;
    Seat(0).soundEffects = 1;
    Seat(0).speedDelay = 6;
    EXPECT_EQ(game->GetLocalPicture(), 7);
    // Seat 0's delay of 6 answers for the argument 3 as well.
    EXPECT_EQ(game->GetSpeedDelayFor(3), 6);
    TheORVOCore = &onlineCore;
    EXPECT_EQ(game->GetLocalPicture(), 32);
    EXPECT_EQ(game->GetSpeedDelay(), 0);
    EXPECT_EQ(game->AnimationsOn(), 0);
    // 45 is accepted as a picture but 46 becomes 0, and a sound setting of 2 counts as off, so the
    // settings are checked and not handed through.
    folder.Write("VELMORA.INI", "[Settings]\nNetCharacter=46\nNetSounds=2\n");
    EXPECT_EQ(game->GetLocalPicture(), 0);
    EXPECT_EQ(game->SoundEffectsOn(), 0);
    folder.Write("VELMORA.INI", "[Settings]\nNetCharacter=45\nNetSounds=1\n");
    EXPECT_EQ(game->GetLocalPicture(), 45);
    EXPECT_EQ(game->SoundEffectsOn(), 1);
}

TEST_F(GameSeatsTest, TutorialAndPlayingAlone)
{
    // The lists hold one entry a game. Game 0 has both switches on; game 1 has practice on but its
    // tutorial off, which shows that practice depends on the tutorial.
    Seat(0).tutorial = {1, 0, 1, 1, 1, 1, 1, 1};
    Seat(0).practice = {1, 1, 0, 0, 0, 0, 0, 0};
    Seat(0).computersJoin = 0;
    GoToRoom(9000);
    EXPECT_EQ(game->IsTutorialOn(), 0);
    GoToRoom(0);
    EXPECT_EQ(game->IsTutorialOn(), 1);
    EXPECT_EQ(game->IsPracticeMode(), 1);
    GoToRoom(1);
    EXPECT_EQ(game->IsTutorialOn(), 0);
    EXPECT_EQ(game->IsPracticeMode(), 0) << "practice only with the tutorial";
    // With computersJoin off game 0 is played alone, but game 4 is not. With it on game 0 has
    // company, while game 2 is still played alone.
    EXPECT_EQ(game->PlaysAlone(0), 1);
    EXPECT_EQ(game->PlaysAlone(4), 0);
    EXPECT_EQ(game->PlaysAlone(6), 1);
    Seat(0).computersJoin = 1;
    EXPECT_EQ(game->PlaysAlone(0), 0);
    EXPECT_EQ(game->PlaysAlone(2), 1);
}
TEST_F(GameSeatsTest, ALoanIsTakenBackOnceTheBankHasGrownEnough)
{
    SitHuman(0, "Ann", "user3.log").bank = {0, 0};
    game->TakeLoan(0);
    EXPECT_EQ(Seat(0).bank.dollars, 2'500);
    EXPECT_EQ(Seat(0).loanOutstanding, 1);
    EXPECT_EQ(test_support::ReadPlayerFile("user3.log").loanOutstanding, 1);
    EXPECT_EQ(game->ExtendCreditIfEarned(0), 0) << "no credit while a loan is outstanding";

    // One cent short of $10,000 the loan stays. At $10,000.50 the $2,500 lent is taken back, which
    // leaves $7,500.50.
    Seat(0).bank = {9'999, 99};
    EXPECT_EQ(game->RepayLoanIfAble(0, 0), 0);
    Seat(0).bank = {10'000, 50};
    EXPECT_EQ(game->RepayLoanIfAble(0, 0), 1);
    EXPECT_EQ(Seat(0).bank.dollars, 7'500);
    EXPECT_EQ(Seat(0).bank.cents, 50);
    EXPECT_EQ(Seat(0).loanOutstanding, 0);
    EXPECT_EQ(test_support::ReadPlayerFile("user3.log").bank.dollars, 7'500);
    EXPECT_EQ(game->RepayLoanIfAble(0, 0), 0) << "no loan is left to take back";

    EXPECT_EQ(game->RepayLoanIfAble(0, 1), 1) << "forced, with no loan recorded";
    EXPECT_EQ(Seat(0).bank.dollars, 5'000);
}

TEST_F(GameSeatsTest, CreditRisesToTheHighestLevelTheBankReaches)
{
    SitHuman(0, "Ann", "user3.log").bank = {60'000, 0};
    SitHuman(4, "Ann", "user3.log");
    EXPECT_EQ(game->ExtendCreditIfEarned(0), 1);
    EXPECT_EQ(Seat(0).creditLevel, 2);
    EXPECT_EQ(Seat(4).creditLevel, 2) << "the same person's other seat";
    EXPECT_EQ(test_support::ReadPlayerFile("user3.log").creditLevel, 2);
    EXPECT_EQ(game->ExtendCreditIfEarned(0), 0);

    // One call climbs from level 2 straight to level 6 instead of a level at a time.
    Seat(0).bank = {1'000'000'000, 0};
    EXPECT_EQ(game->ExtendCreditIfEarned(0), 1);
    EXPECT_EQ(Seat(0).creditLevel, 6);
    EXPECT_EQ(game->ExtendCreditIfEarned(0), 0) << "6 is the highest a bank earns";
    // A level-6 loan comes back at the largest bank the casino keeps.
    Seat(0).loanOutstanding = 1;
    Seat(0).bank = {999'999'999, 0};
    EXPECT_EQ(game->RepayLoanIfAble(0, 0), 0);
    Seat(0).bank = {1'000'000'000, 0};
    EXPECT_EQ(game->RepayLoanIfAble(0, 0), 1);
    EXPECT_EQ(Seat(0).bank.dollars, 900'000'000);
}

// Level 7 lends $100,000,000 but leaves loanOutstanding at 0. Even a loan set by hand is not
// repaid, and no higher level follows.
TEST_F(GameSeatsTest, UnlimitedCreditLendsWithoutRecordingALoan)
{
    SitHuman(0, "Ann", "user3.log").creditLevel = 7;
    Seat(0).bank = {0, 0};
    game->TakeLoan(0);
    EXPECT_EQ(Seat(0).bank.dollars, 100'000'000);
    EXPECT_EQ(Seat(0).loanOutstanding, 0);
    EXPECT_EQ(game->RepayLoanIfAble(0, 0), 0);
    Seat(0).loanOutstanding = 1;
    EXPECT_EQ(game->RepayLoanIfAble(0, 0), 0) << "never taken back by itself";
    EXPECT_EQ(game->ExtendCreditIfEarned(0), 0);
}

TEST_F(GameSeatsTest, ALoanIsTheAmountOfTheFirstHumanSeatOfThatName)
{
    SitHuman(2, "Ann", "user3.log").creditLevel = 3;
    // Seat 5 becomes a computer under Ann's name with credit level 0, which by itself would lend
    // $2,500. The $50,000 it receives is the amount of level 3, taken from the human at seat 2.
    Seat(5) = Seat(2);
    Seat(5).seatKind = PlayerRecord::kComputer;
    Seat(5).creditLevel = 0;
    Seat(5).bank = {0, 0};
    game->TakeLoan(5);
    EXPECT_EQ(Seat(5).bank.dollars, 50'000);
    EXPECT_FALSE(Exists("user3.log")) << "no file is written for a computer seat";

    TheORVOCore = &onlineCore;
    Seat(2).bank = {0, 0};
    game->TakeLoan(2);
    EXPECT_EQ(Seat(2).bank.dollars, 50'000);
    EXPECT_FALSE(Exists("user3.log")) << "on-line no player file is written";
}

TEST_F(GameSeatsTest, CountsOverTheSeats)
{
    SitHuman(0, "Ann", "");
    SitHuman(1, "Bob", "");
    for (const int32_t seat : {2, 4, 5})
    {
        Seat(seat).seatKind = PlayerRecord::kComputer;
        std::strncpy(Seat(seat).name, seat == 5 ? "Ann" : "Leo", sizeof Seat(seat).name);
    }
    // The argument 0 counts everyone seated, 1 the humans alone.
    EXPECT_EQ(game->CountPlayers(0), 5);
    EXPECT_EQ(game->CountPlayers(1), 2);
    EXPECT_EQ(game->CountSeatsNamed("Ann"), 2) << "whatever the seat's kind";
    EXPECT_EQ(game->CountSeatsNamed("Leo"), 2);
    EXPECT_EQ(game->CountSeatsNamed("Zed"), 0);
}

TEST_F(GameSeatsTest, HumanPlayersCountASecondSeatInARowOnce)
{
    struct Case
    {
        const char* names[3];
        int32_t players;
    };
    // Only neighbouring seats of one name merge: Ann, Ann, Bob are two players, but Ann, Bob, Ann
    // are three.
    constexpr Case kCases[] = {
        {{"Ann", "Ann", "Bob"}, 2},       {{"Ann", "Bob", "Ann"}, 3},
        {{"Ann", "Ann", "Ann"}, 1},       {{"Ann", nullptr, nullptr}, 1},
        {{nullptr, nullptr, nullptr}, 0},
    };
    for (const Case& c : kCases)
    {
        for (int32_t seat = 0; seat < Game::kSeats; ++seat)
            Seat(seat).MakeOpenSeat();
        // Seat 3 is a computer between the humans: it does not break a run of one name.
        Seat(3).seatKind = PlayerRecord::kComputer;
        // The third name goes to seat 4, past the computer at seat 3. A null name leaves its seat
        // open.
        for (int32_t i = 0; i < 3; ++i)
            if (c.names[i])
                SitHuman(i == 2 ? 4 : i, c.names[i], "");
        EXPECT_EQ(game->CountHumanPlayers(), c.players) << c.names[0];
    }
}

TEST_F(GameSeatsTest, SeatLayoutByGame)
{
    struct Case
    {
        int32_t game, seats, secondCount, humanSeats;
    };
    constexpr Case kCases[] = {
        {0, 4, 1, 4}, {1, 4, 1, 4}, {2, 4, 1, 4}, {3, 4, 1, 4},    {4, 8, 1, 1},
        {5, 4, 1, 4}, {6, 1, 1, 1}, {7, 1, 1, 1}, {9000, 4, 1, 4}, {-1, 4, 1, 4},
    };
    for (const Case& c : kCases)
    {
        // No expected value is 0, so a result that GetSeatLayout failed to fill in would be
        // noticed. Numbers without a game, 9000 and -1, get the layout of an ordinary table.
        int32_t seats = 0, secondCount = 0, humanSeats = 0;
        Game::GetSeatLayout(c.game, seats, secondCount, humanSeats);
        EXPECT_EQ(seats, c.seats) << c.game;
        EXPECT_EQ(secondCount, c.secondCount) << c.game;
        EXPECT_EQ(humanSeats, c.humanSeats) << c.game;
    }
}
} // namespace
