#pragma once

#include "outside/network/LoopbackLink.h"
#include "tools/netbot/SeatBot.h"
#include "tools/netbot/TableSeatBot.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <sys/types.h>
#include <vector>

// A load run against a real game server process: it starts the server, seats many bots at its
// tables of one game through the network library's link, kills the server with SIGKILL now and
// then and starts it again, drops bots' connections as killed clients would, and at the end has
// the server audit its books.
class NetbotRun
{
public:
    struct Options
    {
        std::string server;
        std::string data; // a fresh folder of its own when empty
        // The lowest stakes, so that the bots' grants last a long run.
        std::string table = "Blackjack $25";
        int32_t tables = 4;
        int32_t seats = 4;
        int32_t hostile = 4; // tables whose last seat is hostile
        int32_t rounds = 10000;
        int32_t kills = 20;
        // Times a bot's connection is dropped at once, as a killed client's would be, and a new
        // one signs in under its name.
        int32_t clientKills = 0;
        uint32_t seed = 1;
        int32_t turnSeconds = 2;
        int32_t mostSeconds = 1800;
    };

    // The command line; the server is the given one unless --server names another.
    static std::optional<Options> Parse(std::span<const char* const> arguments,
                                        const std::string& server, std::string& error);

    explicit NetbotRun(const Options& options) : options(options) {}
    ~NetbotRun();
    NetbotRun(const NetbotRun&) = delete;
    NetbotRun& operator=(const NetbotRun&) = delete;

    // The exit code: 0 when every round agreed with the bots' copies and the books balance.
    int Run();

private:
    struct Player
    {
        std::unique_ptr<LoopbackLink> link;
        // At blackjack and poker tables.
        std::unique_ptr<SeatBot> bot;
        // At a craps, roulette or pai gow table, the bot that plays instead.
        std::optional<TableSeatBot> tableBot;
        bool seated = false;
        bool granted = false;
        // What the bots this player had before a client kill saw.
        int32_t pastShowdowns = 0;
        int32_t pastMismatches = 0;
        int32_t pastAllIns = 0;
        int32_t pastSidePots = 0;
    };

    bool StartServer();
    void KillServer(int signal);
    void Pump(Player& player, uint64_t nowMs);
    // A fresh connection and bot for player i, as if its program had been killed and started.
    void KillClient(int32_t i);
    void MakePlayer(int32_t i, Player& player) const;
    // The bots' own configuration folder, where their tokens are kept: in the run's data folder,
    // never the player's.
    std::string ConfigFolder() const { return options.data + "/config"; }
    static int32_t Showdowns(const Player& player);
    int32_t RoundsSeen() const;
    // The bot of player i: poker at a table named for a poker game, else blackjack.
    std::unique_ptr<SeatBot> MakeBot(int32_t i) const;
    bool IsHostile(int32_t i) const;
    // A craps, roulette or pai gow table.
    bool IsLayoutTable() const;
    int Audit() const;

    Options options;
    uint16_t port = 0;
    pid_t server = -1;
    std::vector<Player> players;
    // Rounds finished before each restart, seen by the first bot of each table.
    int32_t roundsBefore = 0;
};
