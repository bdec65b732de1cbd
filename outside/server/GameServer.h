#pragma once

#include "outside/server/Accounts.h"
#include "outside/server/BooksLock.h"
#include "outside/server/Identities.h"
#include "outside/server/ServerHall.h"
#include "outside/server/ServerListener.h"
#include "outside/server/StepBooks.h"
#include "outside/server/TableList.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>

// The game server as one program runs it: the books in its data folder, the hall with a dealer
// for each table of a game it deals, and the sockets on 127.0.0.1.
class GameServer
{
public:
    static constexpr uint16_t kDefaultPort = 24700;
    static constexpr uint64_t kDefaultTurnSeconds = 30;
    // The longest time limit a setting may give.
    static constexpr uint64_t kMostSeconds = 24 * 60 * 60;
    // The longest single sleep, well inside what the poller takes.
    static constexpr uint64_t kMostWaitMs = 60 * 60 * 1000;

    struct Options
    {
        uint16_t port = kDefaultPort;
        std::string data;
        uint64_t turnSeconds = kDefaultTurnSeconds;
        std::optional<uint32_t> seed;
        bool audit = false;
        // The user whose token the operator resets, instead of serving.
        std::string resetUser;
        // The file of the tables offered, one name a line; empty for the default list.
        std::string tables;
        ServerListener::Limits limits;
    };

    // The command line: --port N --data DIR [--turn-seconds S] [--seed S] [--tables FILE]
    // [--max-connections N] [--hello-seconds S] [--ping-seconds S]; or --audit --data DIR; or
    // --reset-user NAME --data DIR.
    static std::optional<Options> Parse(std::span<const char* const> arguments, std::string& error);
    // Proves the books of a data folder balance; the exit code, 0 when they do.
    static int Audit(const std::string& data, std::FILE* out);
    // Forgets a user's token, so that the name's next sign-in registers it anew; refused while a
    // server holds the folder. The exit code, 0 when it was reset.
    static int ResetUser(const std::string& data, const std::string& user, std::FILE* out);

    // The seed the tables of a server starting on books that have begun so many rounds deal by.
    static uint32_t SeedOnBooks(uint32_t seed, int64_t roundsBegun);

    explicit GameServer(const Options& options);
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Takes the data folder's lock, opens the books and listens; false with the reason.
    bool Start(std::string& error);
    // One pass over the sockets and the tables' clocks, the books committed before anything
    // that depends on them is sent; it never blocks.
    void Step(uint64_t nowMs);
    // Sleeps until a socket has something or the next deadline of a table or a connection.
    void Wait(uint64_t nowMs);
    uint16_t Port() const { return listener.Port(); }
    ServerHall& Hall() { return hall; }
    Accounts& Books() { return books; }

private:
    Options options;
    BooksLock lock;
    Accounts books;
    Identities identities;
    ServerHall hall;
    ServerListener listener{hall};
    std::optional<StepBooks> stepBooks;
    uint32_t seed = 0;
    uint32_t tablesOpened = 0;
};
