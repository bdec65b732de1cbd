// The built program, headless: a signed-in player with winnings waiting walks from the lobby
// into the keno lounge, buys three tickets with the mouse through the bar's Keno Tickets
// button, watches the two-minute draw and sees the settled ticket.
#include "casino/files/KenoHistory.h"
#include "casino/files/PlayerFile.h"
#include "casino/files/PlayerRecord.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/ProgramCopy.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace
{
namespace fs = std::filesystem;
using test_support::CountOf;

// The bar's Games button at (45, 460) opens the Games menu at (32, 268): its Keno item at
// (80, 401), whose sub-menu's Keno Room item stands at (190, 401). The Keno Tickets button at
// (15, 460) opens the editor centred at (60, 55): the number boxes 1, 12 and 23 at (205, 140),
// (231, 160) and (257, 180), New at (100, 361), Buy at (166, 361), the kind pop-up at
// (100, 88) with Quick Pick 5 at (100, 128) and The Edge at (100, 182).
constexpr const char* kVisit = "answer ok\n"
                               "1000 down left 45 460\n1050 up left 45 460\n"
                               "1200 move 80 401\n2000 move 190 401\n"
                               "2200 down left 190 401\n2250 up left 190 401\n"
                               "3000 down left 15 460\n3050 up left 15 460\n"
                               "3500 down left 205 140\n3550 up left 205 140\n"
                               "3700 down left 231 160\n3750 up left 231 160\n"
                               "3900 down left 257 180\n3950 up left 257 180\n"
                               "4200 down left 166 361\n4250 up left 166 361\n"
                               "4500 down left 100 361\n4550 up left 100 361\n"
                               "4800 down left 100 88\n4850 up left 100 88\n"
                               "5100 down left 100 128\n5150 up left 100 128\n"
                               "5400 down left 166 361\n5450 up left 166 361\n"
                               "5700 down left 100 361\n5750 up left 100 361\n"
                               "6000 down left 100 88\n6050 up left 100 88\n"
                               "6300 down left 100 182\n6350 up left 100 182\n"
                               "6600 down left 166 361\n6650 up left 166 361\n";

constexpr const char* kDumps[] = {"menu.png",   "lounge.png", "editor.png",
                                  "bought.png", "draw.png",   "settled.png"};
constexpr const char* kDumpFrames[] = {"114", "170", "200", "420", "7600", "8100"};
constexpr int32_t kFrames = 8200;
constexpr int32_t kStart = 1000;
constexpr int32_t kWaiting = 250;

void WritePlayer(const fs::path& folder)
{
    PlayerRecord ada;
    std::snprintf(ada.name, sizeof ada.name, "Ada");
    std::snprintf(ada.fileName, sizeof ada.fileName, "user0.log");
    ada.bank = MakeMoney(kStart, 0);
    ada.picture = 1;
    ada.unpaidKenoWinnings = kWaiting;
    test_support::WorkingFolder inside(folder);
    ASSERT_TRUE(PlayerFile::Write(ada, "user0.log"));
}

// `settings` is the settings file's [Settings] section.
test_support::Outcome Visit(test_support::ProgramCopy& program, bool dumps, const char* settings)
{
    const fs::path folder = program.Folder().Path();
    for (int32_t number = 0; number < PlayerFile::kFiles; ++number)
        fs::remove(folder / PlayerFile::NameOf(number));
    fs::remove(folder / KenoHistory::kFileName);
    WritePlayer(folder);
    program.Folder().Write("VELMORA.INI", std::string("[Settings]\n") + settings);
    program.Folder().Write("visit.txt", kVisit);
    std::vector<std::string> arguments = {
        "--headless", "--seed", "23", "--input", "visit.txt", "--frames", std::to_string(kFrames)};
    for (size_t dump = 0; dumps && dump < std::size(kDumps); ++dump)
    {
        arguments.push_back("--dump");
        arguments.push_back(std::string(kDumpFrames[dump]) + ":" + kDumps[dump]);
    }
    return program.Run(arguments, {{"TAVRIN_TRACE", "1"}});
}

PlayerRecord ReadAda(const fs::path& folder)
{
    PlayerRecord ada;
    const std::string bytes = test_support::ReadFile(folder / "user0.log");
    EXPECT_TRUE(ada.Read(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    return ada;
}

int32_t StoredGame(const fs::path& folder)
{
    KenoHistory history;
    const std::string bytes = test_support::ReadFile(folder / KenoHistory::kFileName);
    return history.Read(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())
               ? history.GetGameNumber()
               : 0;
}

TEST(KenoProgramTest, APlayerIsPaidBuysThreeTicketsAndWatchesTheirDraw)
{
    test_support::ProgramCopy program(true);
    const test_support::Outcome outcome = Visit(program, true, "LastLogin=Ada\n");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    EXPECT_EQ(CountOf(outcome.errors, "Message box [Keno Update] Ada has won $250."), 1)
        << outcome.errors;
    const fs::path folder = program.Folder().Path();
    EXPECT_EQ(StoredGame(folder), 2);

    const PlayerRecord ada = ReadAda(folder);
    EXPECT_EQ(ada.unpaidKenoWinnings, 0);
    int32_t bought = 0;
    int64_t nets = 0;
    for (const KenoTicket& ticket : ada.tickets)
    {
        if (ticket.firstGame == 0)
            break;
        ++bought;
        EXPECT_EQ(ticket.firstGame, 1);
        EXPECT_TRUE(ticket.done);
        nets += ticket.net;
    }
    ASSERT_EQ(bought, 3);
    EXPECT_EQ(ada.tickets[0].kind, KenoTicket::kPicked);
    EXPECT_EQ(ada.tickets[0].CountPicks(), 3);
    EXPECT_EQ(ada.tickets[1].kind, KenoTicket::kQuickPick5);
    EXPECT_EQ(ada.tickets[2].kind, KenoTicket::kBorder);
    // The winnings waiting, less the three tickets' costs, plus what they won: to the cent.
    EXPECT_EQ(int64_t{ada.bank.dollars}, kStart + kWaiting + nets);
    EXPECT_EQ(ada.bank.cents, 0);

    std::vector<test_support::PngImage> frames;
    for (const char* name : kDumps)
    {
        std::optional<test_support::PngImage> picture = program.ReadPicture(name);
        ASSERT_TRUE(picture) << name;
        frames.push_back(*picture);
    }
    for (size_t i = 1; i < frames.size(); ++i)
        EXPECT_NE(frames[i - 1].rgb, frames[i].rgb) << kDumps[i];
}

// With nothing to click the lounge is opened by the settings; its draw still comes and goes.
TEST(KenoProgramTest, WithoutTheArtAndSoundsTheLoungeStillDraws)
{
    test_support::ProgramCopy program(true);
    program.Folder().Write("VELMORA.PRF", test_support::EmptyPackage());
    const test_support::Outcome outcome = Visit(program, false, "Room=2\n");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
    EXPECT_EQ(StoredGame(program.Folder().Path()), 2);
    EXPECT_EQ(ReadAda(program.Folder().Path()).bank.dollars, kStart);
}
} // namespace
