// Copies of the real program, each in its own folder and played by its bot, at one blackjack
// table of a real game server.
#include "outside/server/Accounts.h"
#include "tests/support/GameServerProcess.h"
#include "tests/support/ProgramCopy.h"
#include "tests/support/SignedInPlayer.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
using test_support::CountOf;
using test_support::GameServerProcess;
using test_support::ProgramCopy;

// Counted frames run as fast as the machine goes, so that rounds take only the time the server
// needs to answer; at least fifty rounds fit in this many.
constexpr const char* kFrames = "4000000";
constexpr int64_t kTableMinimum = 100;

std::unique_ptr<ProgramCopy> Seat(const GameServerProcess& server, const std::string& user)
{
    auto copy = std::make_unique<ProgramCopy>(true);
    copy->Folder().Write("user0.log", test_support::SignedInPlayerFile());
    copy->Folder().Write(
        "VELMORA.INI", "[Network]\nServer=127.0.0.1:" + std::to_string(server.Port()) +
                           "\nUser=" + user + "\nTable=Blackjack $100\nOutbox=outbox.txt\nBot=1\n");
    copy->Start({"--headless", "-startNetGame", "--seed", "1", "--frames", kFrames},
                {{"TAVRIN_TRACE", "1"}});
    return copy;
}

std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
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

// The bank the copy last wrote to its account, -1 when it wrote none.
int64_t LastSavedBank(const ProgramCopy& copy)
{
    const std::string outbox = ReadText(copy.Folder().Path() / "outbox.txt");
    const std::string key = "userdata dravocasinobank ";
    const size_t at = outbox.rfind(key);
    return at == std::string::npos ? -1 : std::stoll(outbox.substr(at + key.size()));
}

int64_t AccountDollars(const GameServerProcess& server, const std::string& user)
{
    Accounts books;
    std::string error;
    EXPECT_TRUE(books.OpenToAudit(server.Data(), error)) << error;
    return books.BalanceDollars(user);
}

void ExpectBalancedBooks(const GameServerProcess& server)
{
    Accounts books;
    std::string error;
    ASSERT_TRUE(books.OpenToAudit(server.Data(), error)) << error;
    const Accounts::Audit audit = books.Check();
    EXPECT_EQ(audit.accounts + audit.escrow + audit.house, audit.grants);
}

// The copy's account holds what it last saved, and, when it left with a round unsettled, what
// the server paid that round's standing hands after it: never less, and never more than a
// doubled blackjack pays.
void ExpectBankOnTheBooks(const GameServerProcess& server, const ProgramCopy& copy,
                          const std::string& user)
{
    const int64_t saved = LastSavedBank(copy);
    const int64_t account = AccountDollars(server, user);
    ASSERT_GE(saved, 0) << user;
    EXPECT_GE(account - saved, 0) << user;
    EXPECT_LE(account - saved, 5 * kTableMinimum) << user;
    EXPECT_EQ((account - saved) % 50, 0) << user;
}

void ExpectNoBankTrouble(const test_support::Outcome& outcome)
{
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(CountOf(outcome.errors, "Inconsistent bank value"), 0);
    EXPECT_EQ(CountOf(outcome.errors, "Create Bank Account?] Welcome"), 2)
        << "asked once, and the question traced once";
}

TEST(OnlineTableProgramTest, TwoCopiesPlayFiftyRoundsWithTheSameCardsAndKeepTheirBanks)
{
    GameServerProcess server;
    auto ann = Seat(server, "A");
    auto bob = Seat(server, "B");
    const test_support::Outcome annRun = ann->Wait();
    const test_support::Outcome bobRun = bob->Wait();
    ExpectNoBankTrouble(annRun);
    ExpectNoBankTrouble(bobRun);

    // Every round both copies played shows the same cards at both.
    const auto annRounds = Rounds(annRun.errors);
    const auto bobRounds = Rounds(bobRun.errors);
    const auto together = std::count_if(
        bobRounds.begin(), bobRounds.end(),
        [&](const std::vector<std::string>& round)
        { return std::find(annRounds.begin(), annRounds.end(), round) != annRounds.end(); });
    EXPECT_GE(together, 50) << annRounds.size() << " and " << bobRounds.size() << " rounds";

    server.Kill();
    ExpectBankOnTheBooks(server, *ann, "A");
    ExpectBankOnTheBooks(server, *bob, "B");
    ExpectBalancedBooks(server);
}
} // namespace
