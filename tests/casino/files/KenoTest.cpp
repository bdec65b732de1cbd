/*
 * Checks keno from the payout tables up to the settling of tickets in player files. KenoHistory
 * holds a game number that runs from 1 to 1000 and a draw for each game; Game::AdvanceKenoGame
 * moves the number on, saves the history and then settles the tickets that the game just drawn
 * concerns. The settlement tests plant known draws in the history file before a Game is built, so
 * each payout can be worked out by hand. They then compare the player files with the records of
 * seated players, whose tickets take precedence over those on file. Some tests swap the file calls
 * to record or refuse the replacing of files.
 */
#include "casino/files/KenoHistory.h"
#include "casino/files/KenoPayout.h"
#include "casino/files/PlayerFile.h"
#include "casino/online/ORVO.h"
#include "casino/room/Game.h"
#include "engine/platform/files/WholeFile.h"
#include "tests/casino/PlayerTestSupport.h"
#include "tests/support/HeadlessFixture.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace
{
using test_support::HumanPlayer;
using test_support::ReadPlayerFile;
using Bytes = std::vector<uint8_t>;
using Draw = KenoHistory::Draw;

// These numbers all lie in the top half of the board, 1 to 40. Draws that tests compare or settle
// against must hold twenty different numbers from 1 to 80, or DrawMissingGames replaces them.
constexpr Draw kFirstTwenty = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                               11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
// Eight numbers on the board's edge (1, 10, 11, 20, 21, 30, 72, 80) and twelve inside it.
constexpr Draw kEightOnTheEdge = {1,  10, 11, 20, 21, 30, 72, 80, 12, 13,
                                  14, 15, 16, 17, 18, 19, 22, 23, 24, 25};
// The board has ten numbers to a row, so its edge is 1 to 10, 71 to 80 and the numbers ending in 1
// or 0. This draw avoids them all.
constexpr Draw kNoneOnTheEdge = {12, 13, 14, 15, 16, 17, 18, 19, 22, 23,
                                 24, 25, 26, 27, 28, 29, 32, 33, 34, 35};

TEST(KenoPayoutTest, PaysByTheTables)
{
    // The first five fields are the arguments of KenoPayout in order, and pays is the expected
    // result in dollars. A combination without a table, or with more catches than a draw has
    // numbers, such as 21, pays 0.
    struct Case
    {
        int32_t kind, picks, catches, seven, bet, pays;
    };
    constexpr Case kCases[] = {
        {0, 4, 1, 0, 10, 0},       {0, 4, 2, 0, 10, 10},      {0, 1, 1, 0, 1, 3},
        {1, 8, 8, 0, 20, 100'000}, {2, 14, 8, 0, 5, 212},     {0, 15, 6, 0, 20, 0},
        {-1, 3, 2, 0, 3, 1}, // an empty slot's kind counts as a spot ticket; bet 3 is column 0
        {0, 5, 5, 1, 14, 14'000},  {0, 6, 6, 1, 70, 100'000}, {0, 4, 2, 1, 7, 0},
        {0, 7, 7, 1, 7, 0}, // no 7-dollar table for 7 picks
        {0, 20, 0, 0, 5, 500},     {0, 20, 0, 0, 10, 1'000},  {3, 20, 4, 0, 5, 0},
        {0, 20, 16, 0, 5, 50'000}, {0, 16, 16, 0, 5, 0}, // no table for 16 picks
        {4, 0, 8, 0, 5, 1},        {4, 0, 0, 0, 5, 25'000},   {4, 0, 20, 0, 1, 250'000},
        {5, 0, 0, 0, 1, 250'000},  {6, 0, 10, 0, 20, 1},      {7, 5, 5, 0, 5, 0},
        {5, 0, 21, 0, 1, 0},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(KenoPayout(c.kind, c.picks, c.catches, c.seven, c.bet), c.pays)
            << c.kind << " " << c.picks << " " << c.catches << " " << c.seven << " " << c.bet;
}

TEST(KenoHistoryTest, GameNumberRunsInACycleOfAThousand)
{
    KenoHistory history;
    EXPECT_EQ(history.GetGameNumber(), 1);
    EXPECT_EQ(history.GetPreviousGame(), 1000);
    // 999 steps lead from game 1 to game 1000, and the next one wraps to 1, not to 0 or 1001.
    for (int i = 0; i < 999; ++i)
        history.Advance();
    EXPECT_EQ(history.GetGameNumber(), 1000);
    history.Advance();
    EXPECT_EQ(history.GetGameNumber(), 1);
}

// Builds a history file by hand: a four-byte little-endian game number, then draws of one byte per
// number, with game g's draw at 4 + 20 * g. The last number of game 1 is therefore byte 43. The
// draws left at zero are not valid, yet Read accepts them; filling them in is the work of
// DrawMissingGames.
Bytes HistoryFile(uint32_t gameNumber)
{
    Bytes bytes(KenoHistory::kSize, 0);
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<uint8_t>(gameNumber >> (8 * i));
    // Game 1000's draw is the file's last 20 bytes.
    std::copy(kFirstTwenty.begin(), kFirstTwenty.end(), bytes.end() - 20);
    bytes[4 + 20 * 1 + 19] = 80; // the last number of game 1
    return bytes;
}

TEST(KenoHistoryTest, ReadsAndWritesTheFileLayout)
{
    const Bytes file = HistoryFile(417);
    KenoHistory history;
    ASSERT_TRUE(history.Read(file.data(), file.size()));
    EXPECT_EQ(history.GetGameNumber(), 417);
    EXPECT_EQ(history.GetDraw(1000), kFirstTwenty);
    EXPECT_EQ(history.GetDraw(1)[19], 80);
    // The 0xAA filler exposes any byte that Write skips, as the file expected here is mostly
    // zeros.
    Bytes written(KenoHistory::kSize, 0xAA);
    history.Write(written.data());
    EXPECT_EQ(written, file);
}

TEST(KenoHistoryTest, DamagedFilesAreRefused)
{
    KenoHistory history;
    // The numbers just outside 1 to 1000 are refused, and so is one that would be -1 as a signed
    // value.
    for (uint32_t number : {0u, 1001u, 0xFFFFFFFFu})
    {
        const Bytes file = HistoryFile(number);
        EXPECT_FALSE(history.Read(file.data(), file.size())) << number;
    }
    Bytes file = HistoryFile(5);
    // Number 5 is in range, so only the length, one byte short and then one byte over, can cause
    // these refusals.
    EXPECT_FALSE(history.Read(file.data(), file.size() - 1));
    file.push_back(0);
    EXPECT_FALSE(history.Read(file.data(), file.size()));
    // A refused read leaves the game number as it was.
    EXPECT_EQ(history.GetGameNumber(), 1);
}

TEST(KenoHistoryTest, GamesWithoutADrawGetOneAndDrawsAreKept)
{
    KenoHistory history;
    history.SetDraw(7, kFirstTwenty);
    // Game 8 gets the number 1 twice and game 9 gets an 81, so neither counts as a draw. With the
    // 997 games never set, that makes 999 to fill, and only game 7 is kept.
    Draw repeated = kFirstTwenty;
    repeated[19] = 1;
    history.SetDraw(8, repeated);
    Draw outOfRange = kFirstTwenty;
    outOfRange[0] = 81;
    history.SetDraw(9, outOfRange);
    EXPECT_EQ(history.DrawMissingGames(), 999);
    EXPECT_EQ(history.GetDraw(7), kFirstTwenty);
    for (int32_t game = 1; game <= KenoHistory::kGames; ++game)
        ASSERT_TRUE(KenoHistory::IsDraw(history.GetDraw(game))) << game;
    EXPECT_EQ(history.DrawMissingGames(), 0);
}

// Gives each test an application and, through MakeGame, a Game whose recent draws are known. The
// Game is destroyed before the base fixture is torn down.
class KenoSettlementTest : public test_support::HeadlessTest
{
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        MakeApplication();
    }

    void TearDown() override
    {
        // The on-line test points this at a local ORVO that is out of scope by now, so it is
        // cleared before the Game is destroyed.
        TheORVOCore = nullptr;
        game.reset();
        HeadlessTest::TearDown();
    }

    // The history file holds the game about to be drawn; its draws are those of the cases.
    Game& MakeGame(uint32_t gameNumber)
    {
        // The game number has no setter here, so it is patched into the written bytes and read
        // back. The result of Read is not checked: gameNumber must lie from 1 to 1000, or the
        // history stays at game 1.
        KenoHistory history;
        Bytes bytes(KenoHistory::kSize);
        history.Write(bytes.data());
        for (int i = 0; i < 4; ++i)
            bytes[i] = static_cast<uint8_t>(gameNumber >> (8 * i));
        history.Read(bytes.data(), bytes.size());
        history.SetDraw(999, kFirstTwenty);
        history.SetDraw(1000, kEightOnTheEdge);
        history.SetDraw(1, kNoneOnTheEdge);
        history.Write(bytes.data());
        // The temporary stream closes at the end of this statement, so the file is complete when
        // the Game constructor loads it.
        std::ofstream(folder.Path() / KenoHistory::kFileName, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        // On a second call in one test the new Game is built before the old one is destroyed, so
        // TheGame is set after both.
        game = std::make_unique<Game>();
        TheGame = game.get();
        return *game;
    }

    // Builds a spot ticket paid for in advance: net starts at minus the bet for every game, so a
    // $10 ticket for 3 games starts at -30, and winnings are added to it.
    static KenoTicket Spot(std::initializer_list<uint8_t> picks, int8_t bet, int32_t first,
                           int8_t games)
    {
        KenoTicket ticket;
        ticket.kind = 0;
        ticket.bet = bet;
        ticket.firstGame = first;
        ticket.games = games;
        ticket.net = -bet * games;
        std::copy(picks.begin(), picks.end(), ticket.picks.begin());
        return ticket;
    }

    std::unique_ptr<Game> game;
};

TEST_F(KenoSettlementTest, TicketPlaysAcrossTheEndOfTheCycle)
{
    PlayerRecord ann = HumanPlayer("Ann", "user0.log");
    ann.tickets[0] = Spot({1, 2, 33, 44}, 10, 999, 3);
    ASSERT_TRUE(PlayerFile::Write(ann, "user0.log"));
    MakeGame(999);

    // Game 999 (1 and 2 caught: $10), 1000 (1 caught: $0), 1 (none: $0).
    constexpr int32_t kWinnings[] = {10, 10, 10};
    // Net starts at -30 and game 999 adds $10. One catch of four pays nothing, so 1 in game 1000
    // and 33 in game 1 leave it at -20.
    constexpr int32_t kNet[] = {-20, -20, -20};
    for (int round = 0; round < 3; ++round)
    {
        ASSERT_TRUE(game->AdvanceKenoGame());
        const PlayerRecord file = ReadPlayerFile("user0.log");
        EXPECT_EQ(file.unpaidKenoWinnings, kWinnings[round]) << round;
        EXPECT_EQ(file.tickets[0].net, kNet[round]) << round;
        // The ticket is done only after its third game, which is game 1 because the count wraps
        // after 1000.
        EXPECT_EQ(file.tickets[0].done, round == 2) << round;
    }
    EXPECT_EQ(game->GetPreviousKenoGame(), 1);
    ASSERT_TRUE(game->AdvanceKenoGame());
    EXPECT_EQ(ReadPlayerFile("user0.log").unpaidKenoWinnings, 10)
        << "a done ticket is not settled again";

    // Loading from disk shows that each advance saved the history: four steps from 999 lead
    // through 1000, 1 and 2 to 3.
    KenoHistory saved;
    ASSERT_TRUE(saved.Load());
    EXPECT_EQ(saved.GetGameNumber(), 3);
    EXPECT_EQ(saved.GetDraw(999), kFirstTwenty);
}

TEST_F(KenoSettlementTest, AnEmptySlotEndsTheScan)
{
    PlayerRecord ann = HumanPlayer("Ann", "user0.log");
    ann.tickets[0] = Spot({1}, 1, 999, 1);
    // Slot 1 stays empty. This ticket would also win $3 in game 999, so winnings of 3 rather than
    // 6 show that the scan stopped before it.
    ann.tickets[2] = Spot({2}, 1, 999, 1);
    ASSERT_TRUE(PlayerFile::Write(ann, "user0.log"));
    MakeGame(1000);
    game->SettleKenoTickets("Ann", ann.tickets);
    const PlayerRecord file = ReadPlayerFile("user0.log");
    EXPECT_EQ(file.unpaidKenoWinnings, 3);
    EXPECT_EQ(file.tickets[0].done, 1);
    EXPECT_EQ(file.tickets[2].done, 0);
}

TEST_F(KenoSettlementTest, BorderTicketsCountTheEdge)
{
    MakeGame(1); // game 1000 just drawn
    KenoTicket border;
    border.kind = KenoTicket::kBorder;
    border.bet = 5;
    // CountKenoCatches returns dollars, not a count: eight numbers on the edge pay $1 on a $5 bet.
    // It prices the latest draw without asking whether the ticket covers it, as this one names no
    // first game.
    EXPECT_EQ(game->CountKenoCatches(border), 1);
    KenoTicket top = border;
    top.kind = KenoTicket::kTopOrBottom; // 18 of 20 in the top half
    EXPECT_EQ(game->CountKenoCatches(top), 3'000);
    KenoTicket spot = Spot({1, 10, 11, 20, 21, 30, 72, 80}, 1, 1000, 1);
    EXPECT_EQ(game->CountKenoCatches(spot), 20'000);
    spot.picks.fill(1); // twenty picks of one number: each draw of it caught twenty times
    EXPECT_EQ(game->CountKenoCatches(spot), 100'000);
    // Only the history moves on here, so nothing is settled and the same border ticket is priced
    // against a draw with no number on the edge.
    game->GetKenoHistory().Advance(); // game 1 just drawn
    EXPECT_EQ(game->CountKenoCatches(border), 25'000);
}

TEST_F(KenoSettlementTest, SeatedPlayersWinningsAreCappedAndCredited)
{
    MakeGame(1000);
    PlayerRecord& seat = *game->GetPlayerRecord(0);
    seat = HumanPlayer("Ann", "user3.log");
    // Five dollars below the limit, the $100,000 passed to StoreKenoTicket would overshoot it, so
    // the sum must stop exactly at kMostKenoWinnings.
    seat.unpaidKenoWinnings = Game::kMostKenoWinnings - 5;
    const KenoTicket ticket = Spot({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 20, 999, 1);
    EXPECT_EQ(game->StoreKenoTicket("Ann", ticket, 4, 100'000), 1);
    EXPECT_EQ(seat.unpaidKenoWinnings, Game::kMostKenoWinnings);
    EXPECT_EQ(ReadPlayerFile("user3.log").tickets[4].firstGame, 999);

    seat.unpaidKenoWinnings = 250;
    seat.bank = {100, 50};
    // Crediting moves the $250 from the unpaid winnings to the bank, 100.50 to 350.50, enters it
    // in the keno room's money and saves the file.
    game->CreditKenoWinnings(0);
    EXPECT_EQ(seat.bank.dollars, 350);
    EXPECT_EQ(seat.bank.cents, 50);
    EXPECT_EQ(seat.unpaidKenoWinnings, 0);
    EXPECT_EQ(seat.games[Game::kKenoRoom].GetMoney(0).dollars, 250);
    EXPECT_EQ(ReadPlayerFile("user3.log").bank.dollars, 350);

    // Slot -1 asks for all tickets, so the array must have kTicketSlots entries; other values ask
    // for one slot. An unknown name or a slot out of range returns false.
    KenoTicket all[PlayerRecord::kTicketSlots];
    EXPECT_TRUE(game->GetKenoTicketsOf("Ann", all, -1));
    EXPECT_EQ(all[4].firstGame, 999);
    KenoTicket one;
    EXPECT_FALSE(game->GetKenoTicketsOf("Bob", &one, 4));
    EXPECT_EQ(one.firstGame, 0);
    EXPECT_FALSE(game->GetKenoTicketsOf("Ann", &one, 100));
}

TEST_F(KenoSettlementTest, SeatedPlayerIsSettledFromTheSeat)
{
    // The file holds an older ticket in slot 0 than the seat, whose save failed.
    PlayerRecord file = HumanPlayer("Ann", "user0.log");
    file.tickets[0] = Spot({1}, 1, 999, 1);
    ASSERT_TRUE(PlayerFile::Write(file, "user0.log"));
    MakeGame(999);
    PlayerRecord& seat = *game->GetPlayerRecord(0);
    seat = file;
    // The seat's ticket starts one game later than the one on file. If the file's ticket were
    // used, game 999 would pay $3 for catching 1.
    seat.tickets[0] = Spot({1, 2}, 1, 1000, 1);
    ASSERT_TRUE(game->AdvanceKenoGame()); // game 999 drawn: only the file's ticket plays
    EXPECT_EQ(seat.tickets[0].firstGame, 1000);
    EXPECT_EQ(seat.unpaidKenoWinnings, 0);
    ASSERT_TRUE(game->AdvanceKenoGame()); // game 1000: the seat's ticket catches 1 of 2
    EXPECT_EQ(seat.tickets[0].done, 1);
    // Settling writes the seat's tickets to the file, which replaces the older one there.
    EXPECT_EQ(ReadPlayerFile("user0.log").tickets[0].firstGame, 1000);
}

TEST_F(KenoSettlementTest, FailedWriteOfASettledPlayerIsReported)
{
    PlayerRecord file = HumanPlayer("Ann", "user0.log");
    file.tickets[0] = Spot({1}, 1, 999, 1);
    ASSERT_TRUE(PlayerFile::Write(file, "user0.log"));
    MakeGame(999);
    *game->GetPlayerRecord(0) = HumanPlayer("Ann", "user0.log");
    game->GetPlayerRecord(0)->tickets = file.tickets;
    // The player's file alone cannot be replaced.
    WholeFileCalls failing = SystemWholeFileCalls();
    // Other renames go through, so the history is still saved and only the player's file can make
    // AdvanceKenoGame return false.
    failing.rename = [](const char* from, const char* to)
    { return std::strstr(to, "user0.log") ? -1 : std::rename(from, to); };
    SetWholeFileCalls(&failing);
    EXPECT_FALSE(game->AdvanceKenoGame());
    SetWholeFileCalls(nullptr);
    EXPECT_EQ(game->GetPlayerRecord(0)->unpaidKenoWinnings, 3) << "the seat keeps its winnings";
}

TEST_F(KenoSettlementTest, OnLineTheFileOfAnUnseatedPlayerIsNotWritten)
{
    PlayerRecord ann = HumanPlayer("Ann", "user0.log");
    ann.tickets[0] = Spot({1}, 1, 999, 1);
    ASSERT_TRUE(PlayerFile::Write(ann, "user0.log"));
    MakeGame(1000);
    ORVO core;
    // While TheORVOCore is set, an unseated player's file is left alone. Off line this ticket
    // would have put $3 into it.
    TheORVOCore = &core;
    game->SettleKenoTickets("Ann", ann.tickets);
    EXPECT_EQ(ReadPlayerFile("user0.log").unpaidKenoWinnings, 0);
}

// Files met in one pass over the player files, where the end of a game reads each file once:
// a second file of a name settles into the first, as a search from file 0 finds it, and the
// files written, their order and their bytes are those of a search for each file.
class KenoPassTest : public KenoSettlementTest
{
protected:
    // Ann twice (files 1 and 4), Bob seated (files 2 and 5, the seat's tickets differing), a
    // file that does not read whole, one with nothing in play, and one that reads normalised.
    void WriteFiles()
    {
        // Run is called twice in one test, so leftovers of the first settlement, the history among
        // them, must go before the same files are built again.
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            std::filesystem::remove_all(entry.path());
        MakeGame(999);
        PlayerRecord ann = HumanPlayer("Ann", "user1.log");
        ann.tickets[0] = Spot({1, 2}, 10, 999, 2);
        WriteFile(ann, 1);
        // In file 4 the ticket on 30 is still in play after game 999 but catches nothing, while
        // the one on 4 wins $3.
        ann.tickets[0] = Spot({30}, 5, 998, 3);
        ann.tickets[1] = Spot({4}, 1, 999, 1);
        ann.unpaidKenoWinnings = 7;
        WriteFile(ann, 4);
        PlayerRecord bob = HumanPlayer("Bob", "user2.log");
        bob.tickets[0] = Spot({5}, 2, 999, 1);
        WriteFile(bob, 2);
        WriteFile(bob, 5);
        // The second ticket goes only to the seat, so finding it in file 2 later proves that the
        // seat's tickets were the ones settled.
        bob.tickets[1] = Spot({6, 7}, 3, 999, 1);
        *game->GetPlayerRecord(0) = bob;
        std::ofstream(folder.Path() / "user3.log") << "short";
        PlayerRecord cy = HumanPlayer("Cy", "user6.log");
        cy.kenoMinutes = 0;
        cy.tickets[0] = Spot({9}, 1, 999, 1);
        WriteFile(cy, 6);
        PlayerRecord dee = HumanPlayer("Dee", "user7.log");
        // A ticket for game 500 alone is not due in game 999, so file 7 must not be written.
        dee.tickets[0] = Spot({9}, 1, 500, 1);
        WriteFile(dee, 7);
    }

    static void WriteFile(PlayerRecord record, int32_t number)
    {
        ASSERT_TRUE(PlayerFile::Write(record, PlayerFile::NameOf(number).c_str()));
    }

    // The files replaced by `settle`, in order, and every player file's bytes after it.
    template <typename Settle>
    std::pair<std::vector<std::string>, std::vector<Bytes>> Run(Settle settle)
    {
        WriteFiles();
        // The list is cleared and the recording calls installed only after the files are set up,
        // so the setup's own writes are not counted.
        replaced.clear();
        WholeFileCalls recording = SystemWholeFileCalls();
        recording.rename = [](const char* from, const char* to)
        {
            replaced.push_back(std::filesystem::path(to).filename().string());
            return std::rename(from, to);
        };
        SetWholeFileCalls(&recording);
        settle();
        SetWholeFileCalls(nullptr);
        std::vector<Bytes> files;
        for (int32_t number = 0; number < PlayerFile::kFiles; ++number)
        {
            // A missing file gives an empty entry, so the index stays equal to the file number.
            std::ifstream in(folder.Path() / PlayerFile::NameOf(number), std::ios::binary);
            files.emplace_back(std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>());
        }
        return {replaced, files};
    }

    // Static because a lambda used as a plain function pointer cannot capture the fixture.
    static inline std::vector<std::string> replaced;
};

TEST_F(KenoPassTest, SettlesAsASearchForEachFileWould)
{
    const auto pass = Run([this] { ASSERT_TRUE(game->AdvanceKenoGame()); });
    const auto searched = Run(
        [this]
        {
            // Spells out the end of a game step by step: move on and save the history first, then
            // look up each file's player by name and settle, preferring the tickets of a seated
            // player.
            KenoHistory& history = game->GetKenoHistory();
            history.Advance();
            ASSERT_TRUE(history.Save());
            for (int32_t number = 0; number < PlayerFile::kFiles; ++number)
            {
                PlayerRecord record;
                if (!PlayerFile::Read(record, PlayerFile::NameOf(number).c_str()))
                    continue;
                const PlayerRecord* seated = game->FindRecordByName(record.name, 1);
                ASSERT_TRUE(game->SettleKenoTickets(record.name,
                                                    seated ? seated->tickets : record.tickets));
            }
        });
    // Ann's file 1 is written twice, for its own tickets and again for those of file 4. File 5
    // causes no write, because Bob's seated tickets were already done when file 2 was settled.
    const std::vector<std::string> kReplaced = {KenoHistory::kFileName, "user1.log", "user2.log",
                                                "user1.log", "user6.log"};
    EXPECT_EQ(pass.first, kReplaced);
    EXPECT_EQ(searched.first, kReplaced);
    for (int32_t number = 0; number < PlayerFile::kFiles; ++number)
        EXPECT_EQ(pass.second[number], searched.second[number]) << number;

    // File 1 holds both of Ann's settlements: its own ticket's winnings, then file 4's tickets
    // with their $3 added to the winnings as file 1 was last written; file 4 is left as it was.
    const PlayerRecord ann = ReadPlayerFile("user1.log");
    EXPECT_EQ(ann.unpaidKenoWinnings, KenoPayout(0, 2, 2, 0, 10) + 3);
    EXPECT_EQ(ann.tickets[0].picks[0], 30);
    EXPECT_EQ(ann.tickets[1].done, 1);
    EXPECT_EQ(ReadPlayerFile("user4.log").unpaidKenoWinnings, 7);
    EXPECT_EQ(ReadPlayerFile("user2.log").tickets[1].done, 1) << "the seat's tickets are saved";
}

TEST_F(KenoSettlementTest, MissingHistoryStartsAtGameOneWithRealDraws)
{
    // Built without MakeGame, so there is no history file to load and the constructor must supply
    // the draws itself.
    game = std::make_unique<Game>();
    EXPECT_EQ(game->GetKenoHistory().GetGameNumber(), 1);
    EXPECT_TRUE(KenoHistory::IsDraw(game->GetKenoHistory().GetDraw(1000)));
    // A history that cannot be written is reported.
    std::filesystem::create_directory(folder.Path() / KenoHistory::kFileName);
    // A directory now has the history's name, and a file cannot be renamed over it, so the save
    // fails.
    EXPECT_FALSE(game->AdvanceKenoGame());
    // The number has moved on in memory although the save failed.
    EXPECT_EQ(game->GetKenoHistory().GetGameNumber(), 2);
}
} // namespace
