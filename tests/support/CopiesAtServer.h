#pragma once

// Copies of the real program seated at a table of a real game server, each in its own folder
// and played by its bot, and what a test reads back from them and from the server's books.

#include "casino/files/ChatSettings.h"
#include "outside/server/Accounts.h"
#include "tests/support/GameServerProcess.h"
#include "tests/support/ProgramCopy.h"
#include "tests/support/SignedInPlayer.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace test_support
{
// Counted frames run as fast as the machine goes, so that rounds take only the time the server
// needs to answer. No count of frames stands for a time, and a copy waiting for a server would
// burn any count in the waiting room: each copy gets a count it never reaches, and the test ends
// it once it has played what the test looks at.
inline constexpr const char* kEndlessFrames = "2000000000";

// The configuration folder a copy keeps its tokens in.
inline std::string ConfigOf(const ProgramCopy& copy)
{
    return (copy.Folder().Path() / "config").string();
}

// A copy signed in as `user` that goes straight to `table` and lets its bot play there; chat
// settings, when given, replace the defaults, and with a script the player's own hands take part
// as well. Its tokens are kept in `config`, by default a folder of its own.
inline std::unique_ptr<ProgramCopy> SeatCopy(const GameServerProcess& server,
                                             const std::string& user, const std::string& table,
                                             const std::string& chatSettings = {},
                                             const std::string& script = {},
                                             const std::string& config = {})
{
    auto copy = std::make_unique<ProgramCopy>(true);
    copy->Folder().Write("user0.log", SignedInPlayerFile());
    if (!chatSettings.empty())
        copy->Folder().Write(ChatSettings::kFileName, chatSettings);
    copy->Folder().Write(
        "VELMORA.INI", "[Network]\nServer=127.0.0.1:" + std::to_string(server.Port()) +
                           "\nUser=" + user + "\nTable=" + table + "\nOutbox=outbox.txt\nBot=1\n");
    std::vector<std::string> arguments = {"--headless", "-startNetGame", "--seed",
                                          "1",          "--frames",      kEndlessFrames};
    if (!script.empty())
    {
        copy->Folder().Write("input.txt", script);
        arguments.push_back("--input");
        arguments.push_back((copy->Folder().Path() / "input.txt").string());
    }
    // Never in the tester's own folder.
    copy->Start(arguments, {{"TAVRIN_TRACE", "1"},
                            {"XDG_CONFIG_HOME", config.empty() ? ConfigOf(*copy) : config}});
    return copy;
}

inline std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

inline std::string Trace(const ProgramCopy& copy)
{
    return ReadText(copy.Folder().Path() / "stderr.txt");
}

// What the copy sent and saved, in order.
inline std::string Outbox(const ProgramCopy& copy)
{
    return ReadText(copy.Folder().Path() / "outbox.txt");
}

// The bank the copy last wrote to its account, -1 when it wrote none.
inline int64_t LastSavedBank(const ProgramCopy& copy)
{
    const std::string outbox = Outbox(copy);
    const std::string key = "userdata dravocasinobank ";
    const size_t at = outbox.rfind(key);
    return at == std::string::npos ? -1 : std::stoll(outbox.substr(at + key.size()));
}

// The account as a server started again would hold it: the stakes of a round it never settled
// gone back to their players.
inline int64_t AccountDollars(const GameServerProcess& server, const std::string& user)
{
    Accounts books;
    std::string error;
    EXPECT_TRUE(books.Open(server.Data(), error)) << error;
    return books.BalanceDollars(user);
}

inline void ExpectBalancedBooks(const GameServerProcess& server)
{
    Accounts books;
    std::string error;
    ASSERT_TRUE(books.OpenToAudit(server.Data(), error)) << error;
    const Accounts::Audit audit = books.Check();
    EXPECT_EQ(audit.accounts + audit.escrow + audit.house, audit.grants);
}

inline void ExpectNoBankTrouble(const std::string& trace)
{
    EXPECT_EQ(CountOf(trace, "Inconsistent bank value"), 0);
    EXPECT_EQ(CountOf(trace, "the game server refused"), 0);
    EXPECT_EQ(CountOf(trace, "Create Bank Account?] Welcome"), 2)
        << "asked once, and the question traced once";
}

// Waits until `done`, at most `limit` (five minutes: the sanitizers' pace on a busy machine).
inline bool Until(const std::function<bool()>& done,
                  std::chrono::steady_clock::duration limit = std::chrono::minutes(5))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline)
    {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}
} // namespace test_support
