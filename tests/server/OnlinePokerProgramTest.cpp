// Copies of the real program, each in its own folder and played by its bot, at one poker table
// of a real game server: at every showdown each copy's table must be the one the server settled.
#include "tests/support/CopiesAtServer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using test_support::AccountDollars;
using test_support::CountOf;
using test_support::GameServerProcess;
using test_support::ProgramCopy;
using test_support::Trace;

constexpr const char* kMine = "POKER: mine before the showdown pot ";
constexpr const char* kServers = "POKER: the server's at the showdown pot ";

struct SeatLine
{
    int32_t status = 0;
    int64_t bank = 0;
    int64_t inPot = 0;
    int32_t winner = 0;
    std::string cards;
};

struct TableLine
{
    int64_t pot = 0;
    std::vector<SeatLine> seats;
};

TableLine ReadTableLine(const std::string& text)
{
    TableLine table;
    std::istringstream words(text);
    words >> table.pot;
    for (std::string word; words >> word;)
    {
        SeatLine seat;
        char slash = 0;
        std::istringstream parts(word);
        parts >> seat.status >> slash >> seat.bank >> slash >> seat.inPot >> slash >> seat.winner >>
            slash >> seat.cards;
        table.seats.push_back(seat);
    }
    return table;
}

// Each showdown a copy saw: its own table just before, then the table the server sent.
std::vector<std::pair<TableLine, TableLine>> Showdowns(const std::string& trace)
{
    std::vector<std::pair<TableLine, TableLine>> showdowns;
    std::istringstream lines(trace);
    std::string before;
    for (std::string line; std::getline(lines, line);)
    {
        if (line.starts_with(kMine))
            before = line.substr(std::string(kMine).size());
        else if (line.starts_with(kServers) && !before.empty())
            showdowns.emplace_back(ReadTableLine(before),
                                   ReadTableLine(line.substr(std::string(kServers).size())));
    }
    return showdowns;
}

// The line of the text that last starts with `marker`.
std::string After(const std::string& text, const std::string& marker)
{
    const size_t at = text.rfind(marker);
    return at == std::string::npos ? std::string() : text.substr(at, text.find('\n', at) - at);
}

// Where the copy's table differs from the server's: the stakes, seats and cards must be the
// same, and only the winners' banks may have grown, by the pot between them.
std::string Disagreement(const TableLine& mine, const TableLine& server)
{
    if (mine.pot != server.pot)
        return "pot " + std::to_string(mine.pot) + " against " + std::to_string(server.pot);
    if (mine.seats.size() != 8 || server.seats.size() != 8)
        return "a line without eight seats";
    int64_t paid = 0;
    for (size_t n = 0; n < 8; ++n)
    {
        const SeatLine& a = mine.seats[n];
        const SeatLine& b = server.seats[n];
        const std::string seat = "seat " + std::to_string(n) + ": ";
        if (a.status != b.status || a.inPot != b.inPot || a.cards != b.cards)
            return seat + "status, stake or cards";
        if (b.bank != a.bank && (!b.winner || b.bank < a.bank))
            return seat + "bank " + std::to_string(a.bank) + " against " + std::to_string(b.bank);
        paid += b.bank - a.bank;
    }
    return paid == mine.pot ? std::string() : "paid " + std::to_string(paid) + " of the pot";
}

// The seat the copy sat in, from the seat record it last sent.
int32_t OwnSeat(const ProgramCopy& copy)
{
    const std::string outbox = test_support::Outbox(copy);
    const std::string key = "record 64 ";
    const size_t at = outbox.rfind(key);
    if (at == std::string::npos)
        return -1;
    // The table code, then the record's bytes in hex: the seat is byte 4.
    const size_t bytes = outbox.find(' ', at + key.size()) + 1;
    return std::stoi(outbox.substr(bytes + 8, 2), nullptr, 16);
}

// Every bank the copy wrote to its account, in order.
std::vector<int64_t> SavedBanks(const ProgramCopy& copy)
{
    std::vector<int64_t> saves;
    std::istringstream lines(test_support::Outbox(copy));
    const std::string key = "userdata dravocasinobank ";
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(key))
            saves.push_back(std::stoll(line.substr(key.size())));
    return saves;
}

// Hands a copy plays: a short run by default, the long one when TAVRIN_POKER_HANDS asks.
int32_t HandsWanted()
{
    const char* wanted = std::getenv("TAVRIN_POKER_HANDS");
    return wanted && std::atoi(wanted) > 0 ? std::atoi(wanted) : 10;
}

struct Table
{
    const char* name;
    int32_t copies;
};

class OnlinePokerProgramTest : public testing::TestWithParam<Table>
{
};

TEST_P(OnlinePokerProgramTest, EveryCopysTableIsTheServersAtEachShowdownAndEachBankItsAccount)
{
    const Table table = GetParam();
    const int32_t hands = HandsWanted();
    GameServerProcess server;
    std::vector<std::unique_ptr<ProgramCopy>> copies;
    std::vector<std::string> users;
    for (int32_t i = 0; i < table.copies; ++i)
    {
        users.push_back(std::string(1, static_cast<char>('A' + i)));
        copies.push_back(test_support::SeatCopy(server, users.back(), table.name));
    }
    const auto played = [&]
    {
        for (const auto& copy : copies)
            if (CountOf(Trace(*copy), kServers) < hands)
                return false;
        return true;
    };
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(test_support::Until(played, std::chrono::minutes(5 + hands / 5)));
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The server stops where it stands, and once every copy has taken in all it sent, the last
    // showdown they saw is the last hand settled on the books; the hand in play is never settled.
    server.Pause();
    // What each copy has handled. A copy holds records back while its cards fly: it has taken in
    // everything once its table is ready and the count stays as it is a while, and then every
    // copy's last showdown is the same one.
    const auto handled = [&]
    {
        std::vector<int32_t> counts;
        std::set<std::string> lasts;
        for (const auto& copy : copies)
        {
            const std::string trace = Trace(*copy);
            const size_t held = trace.rfind("POKER: NOT ready for messages");
            if (held != std::string::npos &&
                trace.find("POKER: ready for messages", held) == std::string::npos)
                return std::vector<int32_t>();
            counts.push_back(CountOf(trace, "HandleServerMessage()"));
            lasts.insert(After(trace, kServers));
        }
        return lasts.size() == 1 ? counts : std::vector<int32_t>();
    };
    std::vector<int32_t> seen = handled();
    int32_t still = 0;
    EXPECT_TRUE(test_support::Until(
        [&]
        {
            const std::vector<int32_t> now = handled();
            still = !now.empty() && now == seen ? still + 1 : 0;
            seen = now;
            return still >= 60;
        },
        std::chrono::minutes(1)));
    server.Kill();
    for (const auto& copy : copies)
        copy->Kill();
    std::printf("%d copies at %s: %d hands or more in %.1f s\n", table.copies, table.name, hands,
                seconds);

    int32_t refused = 0;
    for (size_t i = 0; i < copies.size(); ++i)
    {
        const std::string trace = Trace(*copies[i]);
        EXPECT_EQ(CountOf(trace, "Inconsistent bank value"), 0) << users[i];
        refused += CountOf(trace, "the game server refused");
        EXPECT_EQ(CountOf(trace, "POKER: dropped a record"), 0) << users[i];
        const auto showdowns = Showdowns(trace);
        ASSERT_GE(static_cast<int32_t>(showdowns.size()), hands) << users[i];
        for (size_t k = 0; k < showdowns.size(); ++k)
            EXPECT_EQ(Disagreement(showdowns[k].first, showdowns[k].second), "")
                << users[i] << ", showdown " << k;
        const int32_t seat = OwnSeat(*copies[i]);
        ASSERT_GE(seat, 0) << users[i];
        ASSERT_LT(seat, 8) << users[i];
        const int64_t account = AccountDollars(server, users[i]);
        EXPECT_EQ(showdowns.back().second.seats[seat].bank, account) << users[i];
        // The copy saved that figure, and after it only what its stakes on the unsettled hand
        // left, no save above the one before.
        const std::vector<int64_t> saves = SavedBanks(*copies[i]);
        const auto last = std::find(saves.rbegin(), saves.rend(), account);
        ASSERT_NE(last, saves.rend()) << users[i];
        EXPECT_TRUE(std::is_sorted(saves.rbegin(), last + 1)) << users[i];
    }
    std::printf("%d bank writes refused\n", refused);
    test_support::ExpectBalancedBooks(server);
}

std::string TableName(const testing::TestParamInfo<Table>& info)
{
    constexpr const char* kNames[] = {"Draw", "Lowball", "Stud", "Holdem"};
    return kNames[info.index];
}

INSTANTIATE_TEST_SUITE_P(Tables, OnlinePokerProgramTest,
                         testing::Values(Table{"5-Card Draw $100", 8},
                                         Table{"5-Card Draw Lowball $100", 4},
                                         Table{"7-Card Stud $100", 4},
                                         Table{"Texas Hold'em $100", 4}),
                         TableName);
} // namespace
