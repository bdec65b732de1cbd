#include "outside/server/GameServer.h"

#include "outside/server/DecimalText.h"
#include "outside/server/LogText.h"
#include "outside/server/TableDealers.h"

#include <algorithm>
#include <cinttypes>
#include <random>

std::optional<GameServer::Options> GameServer::Parse(std::span<const char* const> arguments,
                                                     std::string& error)
{
    Options options;
    bool portGiven = false;
    for (size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string name = arguments[i];
        if (name == "--audit")
        {
            options.audit = true;
            continue;
        }
        uint64_t seconds = 0;
        if (i + 1 >= arguments.size())
        {
            error = name + " needs a value";
            return std::nullopt;
        }
        const char* value = arguments[++i];
        uint32_t seed = 0;
        bool read = true;
        if (name == "--port")
            read = ReadDecimal(value, options.port) && options.port != 0, portGiven = true;
        else if (name == "--data")
            options.data = value;
        else if (name == "--turn-seconds")
            read = ReadDecimal(value, options.turnSeconds) && options.turnSeconds > 0;
        else if (name == "--seed")
            read = ReadDecimal(value, seed), options.seed = seed;
        else if (name == "--reset-user")
            options.resetUser = value, read = !options.resetUser.empty();
        else if (name == "--tables")
            options.tables = value;
        else if (name == "--max-connections")
            read = ReadDecimal(value, options.limits.connections) && options.limits.connections > 0;
        else if (name == "--hello-seconds")
            read = ReadDecimal(value, seconds) && seconds > 0 && seconds <= kMostSeconds,
            options.limits.helloMs = seconds * 1000;
        else if (name == "--ping-seconds")
            read = ReadDecimal(value, seconds) && seconds > 0 && seconds <= kMostSeconds,
            options.limits.silentMs = seconds * 1000;
        else
        {
            error = "unknown option " + name;
            return std::nullopt;
        }
        if (!read)
        {
            error = "bad value for " + name + ": " + value;
            return std::nullopt;
        }
    }
    if (options.data.empty())
        error = "--data DIR is needed";
    else if (!options.audit && options.resetUser.empty() && !portGiven)
        error = "--port N is needed";
    return error.empty() ? std::optional(options) : std::nullopt;
}

int GameServer::Audit(const std::string& data, std::FILE* out)
{
    Accounts books;
    std::string error;
    if (!books.OpenToAudit(data, error))
    {
        std::fprintf(out, "audit refused: %s\n", error.c_str());
        return 2;
    }
    const Accounts::Audit audit = books.Check();
    std::fprintf(out,
                 "accounts %" PRId64 " + escrow %" PRId64 " + house %" PRId64 " = %" PRId64
                 " cents; grants %" PRId64 " cents: %s\n",
                 audit.accounts, audit.escrow, audit.house,
                 audit.accounts + audit.escrow + audit.house, audit.grants,
                 audit.balanced ? "balanced" : "NOT BALANCED");
    return audit.balanced ? 0 : 1;
}

GameServer::GameServer(const Options& options) : options(options)
{
    seed = options.seed ? *options.seed : std::random_device()();
    hall.SetBooks(&books);
    hall.SetDealerMaker(
        [this](const std::string& table, TableDesk& desk) -> std::unique_ptr<TableDealer> {
            return MakeTableDealer(table, desk, this->options.turnSeconds * 1000,
                                   seed + tablesOpened++);
        });
}

// A server restarted on the same books, with the same seed, must not shuffle as it did before:
// whoever watched the deals up to a crash would know every card to come, and a seeded test run
// would replay its first rounds after each restart. The books' count of rounds moves the seed
// on; fresh books keep the given seed, so a run from nothing is still reproducible.
uint32_t GameServer::SeedOnBooks(uint32_t seed, int64_t roundsBegun)
{
    constexpr uint32_t kSpread = 0x9E3779B1u;
    return seed ^ static_cast<uint32_t>(static_cast<uint64_t>(roundsBegun) * kSpread);
}

bool GameServer::Start(std::string& error)
{
    TableList offered = TableList::Default();
    if (!options.tables.empty() && !TableList::Read(options.tables, offered, error))
        return false;
    hall.SetTables(std::move(offered));
    if (!lock.Take(options.data, error) || !books.Open(options.data, error) ||
        !identities.Open(options.data, error))
        return false;
    hall.SetIdentities(&identities);
    listener.SetLimits(options.limits);
    stepBooks.emplace(books, hall);
    seed = SeedOnBooks(seed, books.RoundsBegun());
    if (!listener.Listen(options.port))
    {
        error = "cannot listen on 127.0.0.1:" + std::to_string(options.port);
        return false;
    }
    return true;
}

// The server may have slept long: the tables learn the time before they hear what came, so that
// a turn a record starts is timed from now, not from the last time they were woken.
void GameServer::Step(uint64_t nowMs)
{
    hall.Tick(nowMs);
    listener.Poll();
    hall.Tick(nowMs);
    if (stepBooks)
        stepBooks->EndStep(nowMs);
    listener.Flush();
}

void GameServer::Wait(uint64_t nowMs)
{
    const std::optional<uint64_t> table = hall.NextDeadline();
    const std::optional<uint64_t> connection = listener.NextDeadline();
    std::optional<uint64_t> next = table;
    // While the books fail the tables stand still; only the next try of the commit is due.
    if (stepBooks && stepBooks->Waiting())
        next = stepBooks->RetryAtMs();
    if (connection)
        next = next ? std::min(*next, *connection) : connection;
    const uint64_t ms = next ? (*next > nowMs ? *next - nowMs : 0) : 0;
    // Nothing due: only a socket wakes the server.
    listener.Wait(!next ? -1 : static_cast<int>(std::min<uint64_t>(ms, kMostWaitMs)));
}

int GameServer::ResetUser(const std::string& data, const std::string& user, std::FILE* out)
{
    BooksLock lock;
    std::string error;
    Identities names;
    if (!lock.Take(data, error) || !names.Open(data, error))
    {
        std::fprintf(out, "reset refused: %s\n", error.c_str());
        return 2;
    }
    if (!names.Reset(user))
    {
        std::fprintf(out, "%s has no token to reset\n", LogText(user).c_str());
        return 1;
    }
    std::fprintf(out, "the token of %s is reset: the next sign-in of the name registers it anew\n",
                 LogText(user).c_str());
    return 0;
}
