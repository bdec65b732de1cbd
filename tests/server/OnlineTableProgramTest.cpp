// Copies of the real program, each in its own folder and played by its bot, at one blackjack
// table of a real game server.
#include "casino/files/ChatSettings.h"
#include "tests/support/CopiesAtServer.h"
#include "tests/support/PngReader.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using test_support::AccountDollars;
using test_support::ConfigOf;
using test_support::CountOf;
using test_support::ExpectBalancedBooks;
using test_support::ExpectNoBankTrouble;
using test_support::GameServerProcess;
using test_support::LastSavedBank;
using test_support::Outbox;
using test_support::ProgramCopy;
using test_support::Trace;
using test_support::Until;

constexpr int64_t kTableMinimum = 100;

// A copy played by its bot; with a script, the player's own hands take part as well.
std::unique_ptr<ProgramCopy> Seat(const GameServerProcess& server, const std::string& user,
                                  const std::string& chatSettings = {},
                                  const std::string& script = {},
                                  const std::string& table = "Blackjack $100")
{
    return test_support::SeatCopy(server, user, table, chatSettings, script);
}

// Each round a copy played, as the cards it put on the table, in order.
std::vector<std::vector<std::string>> Rounds(const std::string& trace)
{
    std::vector<std::vector<std::string>> rounds(1);
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);)
    {
        if (line.starts_with("BLACKJACK: card "))
            rounds.back().push_back(line);
        else if (line.find("BJ_RESETROUND") != std::string::npos)
            rounds.emplace_back();
    }
    rounds.pop_back();
    return rounds;
}

// The copy's account holds what it last saved, give or take the one round it left unsettled:
// the stakes its doubles and splits added after that save, which the round may have lost, and
// what the server paid that round's standing hands after it or gave back at its start. The bot
// bets the minimum, so neither side passes four hands of doubled stakes, paid at most two to one.
void ExpectBankOnTheBooks(const GameServerProcess& server, const ProgramCopy& copy,
                          const std::string& user)
{
    constexpr int64_t kMostStakes = 4 * 2 * kTableMinimum;
    const int64_t saved = LastSavedBank(copy);
    const int64_t account = AccountDollars(server, user);
    ASSERT_GE(saved, 0) << user;
    EXPECT_GE(account - saved, -kMostStakes) << user;
    EXPECT_LE(account - saved, 2 * kMostStakes) << user;
    EXPECT_EQ((account - saved) % 50, 0) << user;
}

std::string Server(const GameServerProcess& server)
{
    return test_support::ReadText(std::filesystem::path(server.Data()) / "server.log");
}

constexpr const char* kSeatRecord = "record 64 51 ";
constexpr const char* kBet = "record 66 51 02000000";

// What the text holds after the last time `marker` stands in it.
std::string After(const std::string& text, const std::string& marker)
{
    const size_t at = text.rfind(marker);
    return at == std::string::npos ? std::string() : text.substr(at);
}

// Bets sent since the copy last sat down.
int32_t BetsSinceSitting(const ProgramCopy& copy)
{
    return CountOf(After(Outbox(copy), kSeatRecord), kBet);
}

int32_t BetsSent(const ProgramCopy& copy)
{
    return CountOf(Outbox(copy), kBet);
}

// The chat shown in its window as well as in the balloons.
std::string ChatWithLog()
{
    ChatSettings settings;
    settings.logOn = 1;
    std::string bytes(ChatSettings::kSize, '\0');
    settings.Write(reinterpret_cast<uint8_t*>(bytes.data()));
    return bytes;
}

// A line typed into the chat: Enter opens it, Enter sends it.
std::string ChatLines(int64_t at, const std::string& text)
{
    std::string lines = std::to_string(at) + " char 13\n";
    for (const char letter : text)
        lines += std::to_string(++at) + " char " + std::to_string(letter) + "\n";
    return lines + std::to_string(++at) + " char 13\n";
}

// A right click on the portrait of a seat's player, as the table shows it.
std::string RightClick(int64_t at, int32_t x, int32_t y)
{
    const std::string place = " right " + std::to_string(x) + " " + std::to_string(y) + "\n";
    return std::to_string(at) + " down" + place + std::to_string(at + 20) + " up" + place;
}

// The table's own portraits: seat 0 (the captain's) and seat 1, at their middles.
constexpr int32_t kSeatZeroX = 581;
constexpr int32_t kSeatZeroY = 283;
constexpr int32_t kSeatOneX = 450;
constexpr int32_t kSeatOneY = 351;
// A point of seat 0's chat balloon beside its text.
constexpr int32_t kBalloonX = 371;
constexpr int32_t kBalloonY = 199;
constexpr const char* kTableReady = "HandleServerMessage(): MFS_STATE";

std::optional<test_support::PngImage> Picture(const std::filesystem::path& path)
{
    constexpr uint32_t kScreenWidth = 640;
    constexpr uint32_t kScreenHeight = 480;
    std::ifstream file(path, std::ios::binary);
    std::string error;
    auto image =
        test_support::PngReader(std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {}))
            .Read(error);
    if (image && (image->width != kScreenWidth || image->height != kScreenHeight))
        image.reset();
    return image;
}

const uint8_t* PixelOf(const test_support::PngImage& image, int32_t x, int32_t y)
{
    return image.rgb.data() + (static_cast<size_t>(y) * image.width + x) * 3;
}

// The balloon is near white, and shows the felt through it; the felt is dark green.
bool ShowsBalloon(const std::optional<test_support::PngImage>& image)
{
    constexpr uint8_t kLight = 160;
    if (!image)
        return false;
    const uint8_t* pixel = PixelOf(*image, kBalloonX, kBalloonY);
    return std::all_of(pixel, pixel + 3, [](uint8_t c) { return c > kLight; });
}

// The chat window's rows that hold a line: the rows with dark text in their first part.
int32_t LogLinesShown(const std::optional<test_support::PngImage>& image)
{
    constexpr int32_t kFirstRow = 212;
    constexpr int32_t kRowHeight = 14;
    constexpr int32_t kRows = 5;
    constexpr int32_t kLeft = 105;
    constexpr int32_t kRight = 250;
    constexpr uint8_t kDark = 40;
    int32_t shown = 0;
    for (int32_t row = 0; image && row < kRows; ++row)
    {
        bool text = false;
        for (int32_t y = kFirstRow + row * kRowHeight; y < kFirstRow + (row + 1) * kRowHeight; ++y)
            for (int32_t x = kLeft; x < kRight; ++x)
            {
                const uint8_t* pixel = PixelOf(*image, x, y);
                text = text || std::all_of(pixel, pixel + 3, [](uint8_t c) { return c < kDark; });
            }
        shown += text;
    }
    return shown;
}

// A, seated first, is the captain. B tries to eject A, which only the captain may, and says so;
// A then speaks, sends an emote and ejects B, who leaves the table at both and on the server.
TEST(OnlineTableProgramTest, TheCaptainsChatAndEmoteReachTheOtherWhoIsEjectedByTheCaptainOnly)
{
    GameServerProcess server;
    // The first answer opens the account.
    const std::string annScript = "answer ok\n"
                                  "0 await bob tried\n" +
                                  std::string("100 syskey 0x39 alt\n") +
                                  ChatLines(200, "hello bob") +
                                  RightClick(2000, kSeatOneX, kSeatOneY) + "answer yes\n";
    auto ann = Seat(server, "A", {}, annScript);
    ASSERT_TRUE(Until([&] { return CountOf(Trace(*ann), kTableReady) > 0; })) << Trace(*ann);
    auto bob =
        Seat(server, "B", ChatWithLog(),
             "answer ok\nanswer ok\n0 await " + std::string(kTableReady) + "\n" +
                 "400 dump before.png\n" + RightClick(500, kSeatZeroX, kSeatZeroY) +
                 ChatLines(1500, "bob tried") + "3000 await hello bob\n3100 dump balloon.png\n");
    EXPECT_TRUE(Until(
        [&] { return CountOf(Trace(*bob), "You have been removed from the game by A.") > 0; }))
        << Trace(*bob);
    const int32_t betsAfter = BetsSent(*ann);
    EXPECT_TRUE(Until(
        [&] {
            return BetsSent(*ann) >= betsAfter + 2 &&
                   CountOf(Server(server), "B sits at table 1") > 0;
        }));
    ann->Kill();
    bob->Kill();
    const std::string annTrace = Trace(*ann);
    const std::string bobTrace = Trace(*bob);

    // B's try was turned down at B, and nothing went out for it.
    EXPECT_EQ(CountOf(bobTrace, "Only the game captain can initiate player ejection."), 2);
    EXPECT_EQ(CountOf(Outbox(*bob), "record 135 "), 0);
    EXPECT_EQ(CountOf(annTrace, "removed from the game"), 0);
    // The chat and the emote reached B: each a line of its chat window, the chat in the balloon
    // beside A's seat.
    EXPECT_EQ(CountOf(bobTrace, "hello bob"), 1);
    EXPECT_EQ(CountOf(Outbox(*ann), "record 134 "), 1);
    const auto before = Picture(bob->Folder().Path() / "before.png");
    const auto after = Picture(bob->Folder().Path() / "balloon.png");
    EXPECT_FALSE(ShowsBalloon(before));
    EXPECT_EQ(LogLinesShown(before), 0);
    EXPECT_TRUE(ShowsBalloon(after));
    EXPECT_EQ(LogLinesShown(after), 3) << "B's own line, A's emote and A's line";
    // The eject: sent by A, B's seat cleared at A, and the server seats B elsewhere.
    EXPECT_EQ(CountOf(Outbox(*ann), "record 135 "), 1);
    EXPECT_EQ(CountOf(annTrace, "ORVO: removing player: 1"), 1);
    const std::string log = Server(server);
    EXPECT_EQ(CountOf(log, "A ejects B from table 0"), 1) << log;
    EXPECT_EQ(CountOf(log, "B leaves table 0, seat 1"), 1) << log;
    ExpectNoBankTrouble(annTrace);
    server.Kill();
    ExpectBalancedBooks(server);
}

// The chat reaches the other table games as it does blackjack: B speaks once seated, A answers
// once it has heard B, and B hears the answer.
TEST(OnlineTableProgramTest, AtTheRouletteTableAChatLineOfOneCopyReachesTheOther)
{
    constexpr const char* kTable = "Roulette $100";
    constexpr const char* kRouletteReady = "ROULETTE: ready for messages";
    GameServerProcess server;
    auto ann = Seat(server, "A", {}, "answer ok\n0 await bob here\n" + ChatLines(200, "hello bob"),
                    kTable);
    ASSERT_TRUE(Until([&] { return CountOf(Trace(*ann), kRouletteReady) > 0; })) << Trace(*ann);
    auto bob = Seat(server, "B", ChatWithLog(),
                    "answer ok\nanswer ok\n0 await " + std::string(kRouletteReady) + "\n" +
                        ChatLines(500, "bob here") + "1000 await hello bob\n1100 dump after.png\n",
                    kTable);
    EXPECT_TRUE(Until([&] { return std::filesystem::exists(bob->Folder().Path() / "after.png"); }))
        << Trace(*bob);
    ann->Kill();
    bob->Kill();
    // The roulette layout under the chat window carries dark marks and chips of its own, so the
    // lines are read from B's trace here; the blackjack test reads them from the picture.
    EXPECT_EQ(CountOf(Trace(*bob), "hello bob"), 1);
    EXPECT_TRUE(Picture(bob->Folder().Path() / "after.png"));
    server.Kill();
    ExpectBalancedBooks(server);
}

TEST(OnlineTableProgramTest, TwoCopiesPlayFiftyRoundsWithTheSameCardsAndKeepTheirBanks)
{
    GameServerProcess server;
    auto ann = Seat(server, "A");
    auto bob = Seat(server, "B");
    EXPECT_TRUE(Until([&] { return BetsSent(*ann) >= 55 && BetsSent(*bob) >= 55; }));
    ann->Kill();
    bob->Kill();
    const std::string annTrace = Trace(*ann);
    const std::string bobTrace = Trace(*bob);
    ExpectNoBankTrouble(annTrace);
    ExpectNoBankTrouble(bobTrace);

    // Every round both copies played shows the same cards at both.
    const auto annRounds = Rounds(annTrace);
    const auto bobRounds = Rounds(bobTrace);
    const auto together = std::count_if(
        bobRounds.begin(), bobRounds.end(),
        [&](const std::vector<std::string>& round)
        { return std::find(annRounds.begin(), annRounds.end(), round) != annRounds.end(); });
    EXPECT_GE(together, 50) << annRounds.size() << " and " << bobRounds.size() << " rounds";

    server.Kill();
    ExpectBalancedBooks(server);
    ExpectBankOnTheBooks(server, *ann, "A");
    ExpectBankOnTheBooks(server, *bob, "B");
}

TEST(OnlineTableProgramTest, ACopyKilledMidRoundLeavesItsSeatAndTheOtherPlaysOn)
{
    GameServerProcess server;
    auto ann = Seat(server, "A");
    auto bob = Seat(server, "B");
    ASSERT_TRUE(Until([&] { return BetsSent(*bob) >= 3; }));
    bob->Kill();
    const int32_t betsBefore = BetsSent(*ann);
    EXPECT_TRUE(Until(
        [&]
        {
            return BetsSent(*ann) >= betsBefore + 5 &&
                   CountOf(Trace(*ann), "ORVO: removing player: ") == 1;
        }))
        << "the seat is cleared and the table plays on";
    ann->Kill();
    ExpectNoBankTrouble(Trace(*ann));
    server.Kill();
    ExpectBalancedBooks(server);
    ExpectBankOnTheBooks(server, *ann, "A");
}

TEST(OnlineTableProgramTest, AfterTheServerIsKilledAndStartedAgainBothSitAgainAndPlayOn)
{
    GameServerProcess server;
    auto ann = Seat(server, "A");
    auto bob = Seat(server, "B");
    ASSERT_TRUE(Until([&] { return BetsSinceSitting(*ann) >= 3 && BetsSinceSitting(*bob) >= 1; }));
    server.Kill();
    ASSERT_TRUE(server.Start());
    // Back in the waiting room each copy sits down again and bets on.
    const auto playsOn = [&](const ProgramCopy& copy)
    { return CountOf(Outbox(copy), kSeatRecord) == 2 && BetsSinceSitting(copy) >= 5; };
    EXPECT_TRUE(Until([&] { return playsOn(*ann) && playsOn(*bob); }))
        << Outbox(*ann) << Outbox(*bob);
    ann->Kill();
    bob->Kill();
    for (const ProgramCopy* copy : {ann.get(), bob.get()})
    {
        const std::string trace = Trace(*copy);
        EXPECT_EQ(CountOf(trace, "Inconsistent bank value"), 0);
        EXPECT_EQ(CountOf(trace, "the game server refused"), 0);
    }
    server.Kill();
    ExpectBalancedBooks(server);
    ExpectBankOnTheBooks(server, *ann, "A");
    ExpectBankOnTheBooks(server, *bob, "B");
}

// A second program under a player's name, without his token, is told why and never sits; the
// player's own program, started again while the first one hangs, takes his seat back.
TEST(OnlineTableProgramTest,
     ACopyWithoutTheNamesTokenIsToldWhyAndTheOwnersNewCopyReplacesHisFrozenOne)
{
    GameServerProcess server;
    auto ann = Seat(server, "A");
    auto bob = Seat(server, "B");
    ASSERT_TRUE(Until([&] { return BetsSinceSitting(*ann) >= 2 && BetsSinceSitting(*bob) >= 1; }));

    auto impostor = test_support::SeatCopy(server, "A", "Blackjack $100");
    ASSERT_TRUE(
        Until([&] { return CountOf(Trace(*impostor), "Message box [Network Sign-in]") > 0; }))
        << Trace(*impostor);
    EXPECT_EQ(CountOf(Trace(*impostor), "does not hold its token"), 2)
        << "shown once, and traced once";
    impostor->Kill();
    EXPECT_EQ(CountOf(Outbox(*impostor), kSeatRecord), 0) << "it never sat";

    ann->Freeze();
    auto again = test_support::SeatCopy(server, "A", "Blackjack $100", {}, {}, ConfigOf(*ann));
    const int32_t bobsBets = BetsSent(*bob);
    EXPECT_TRUE(Until([&] { return BetsSinceSitting(*again) >= 3 && BetsSent(*bob) > bobsBets; }))
        << Trace(*again);
    EXPECT_EQ(CountOf(Trace(*again), "Network Sign-in"), 0);
    for (ProgramCopy* copy : {ann.get(), bob.get(), again.get()})
        copy->Kill();
    server.Kill();
    ExpectBalancedBooks(server);
}
} // namespace
