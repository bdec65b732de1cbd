/*
 * Drives a real server process with many bots over loopback until enough rounds are seen, then
 * judges the run. Run starts the server, makes the players and pumps each link in turn, while the
 * count of rounds decides when a server or a client is killed. Counts of replaced bots are kept in
 * their Player, so that progress does not fall back. The server has to be stopped before Audit
 * starts a second process on the same data folder. Run returns 0 for a pass, 1 for a failed or
 * overlong run and 2 when the set-up or a restart fails.
 */
#include "tools/netbot/NetbotRun.h"

#include "games/poker/online/PokerTableCode.h"
#include "outside/server/DecimalText.h"
#include "outside/server/ServerHall.h"
#include "tools/netbot/BjSeatBot.h"
#include "tools/netbot/PokerSeatBot.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
constexpr int32_t kServerSlot = ServerHall::kServerSlot;

// The steady clock keeps the time limit unmoved when the system's time is set.
uint64_t NowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// A port nobody holds now, for the server to take.
uint16_t FreePort()
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    uint16_t port = 0;
    // The address asks for port 0, which lets the kernel choose, and getsockname reads the choice
    // back. Any failure leaves 0, which Run takes as an error.
    if (probe >= 0 && bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    if (probe >= 0)
        close(probe);
    return port;
}

} // namespace

std::optional<NetbotRun::Options> NetbotRun::Parse(std::span<const char* const> arguments,
                                                   const std::string& server, std::string& error)
{
    Options options;
    options.server = server;
    struct Number
    {
        const char* name;
        int32_t* value;
    };
    const Number numbers[] = {{"--tables", &options.tables},
                              {"--seats", &options.seats},
                              {"--hostile", &options.hostile},
                              {"--rounds", &options.rounds},
                              {"--kills", &options.kills},
                              {"--client-kills", &options.clientKills},
                              {"--turn-seconds", &options.turnSeconds},
                              {"--most-seconds", &options.mostSeconds}};
    for (size_t i = 0; i < arguments.size(); i += 2)
    {
        if (i + 1 >= arguments.size())
        {
            error = std::string(arguments[i]) + " needs a value";
            return std::nullopt;
        }
        const std::string name = arguments[i];
        const char* value = arguments[i + 1];
        // Two flags tell the errors apart: "--tables x" is known but not read, a bad value, while
        // "--foo 1" is an unknown option.
        bool read = true;
        bool known = false;
        for (const Number& number : numbers)
            if (name == number.name)
                known = true, read = ReadDecimal(value, *number.value) && *number.value >= 0;
        if (name == "--server")
            known = true, options.server = value;
        else if (name == "--data")
            known = true, options.data = value;
        else if (name == "--table")
            known = true, options.table = value;
        else if (name == "--seed")
            known = true, read = ReadDecimal(value, options.seed);
        if (!known || !read)
        {
            error = (known ? "bad value for " : "unknown option ") + name;
            return std::nullopt;
        }
    }
    // Checked after the loop because --table may follow --seats, and the most seats depend on the
    // game.
    const bool poker = PokerTableCode::FromGameOption(options.table) != PokerTableCode::kUnknown;
    const int32_t mostSeats = poker ? ServerHall::kPokerSeats : ServerHall::kTableSeats;
    if (options.server.empty() || options.seats < 1 || options.seats > mostSeats ||
        options.tables < 1 || options.turnSeconds < 1)
    {
        error = "a server, 1-4 seats a table (1-8 at poker), a table and a turn of a second at "
                "least are needed";
        return std::nullopt;
    }
    return options;
}

// Covers the early returns of Run, which leave the server running; after a normal end there is
// nothing left to kill.
NetbotRun::~NetbotRun()
{
    KillServer(SIGKILL);
}

// Each start uses the same port, data folder and seed, so a restarted server finds its books and
// the links find it. True means only that the fork succeeded.
bool NetbotRun::StartServer()
{
    const std::string portText = std::to_string(port);
    const std::string turnText = std::to_string(options.turnSeconds);
    const std::string seedText = std::to_string(options.seed);
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0)
    {
        const char* arguments[] = {
            options.server.c_str(), "--port",         portText.c_str(), "--data",
            options.data.c_str(),   "--turn-seconds", turnText.c_str(), "--seed",
            seedText.c_str(),       nullptr};
        execv(options.server.c_str(), const_cast<char* const*>(arguments));
        // Reached only if execv failed. _exit skips the exit handlers and the buffered output the
        // child inherited from the parent.
        _exit(127);
    }
    server = child;
    return true;
}

void NetbotRun::KillServer(int signal)
{
    // Vital before kill: a pid of -1 would signal every process the user may signal, and 0 the
    // whole process group.
    if (server <= 0)
        return;
    kill(server, signal);
    int status = 0;
    // Waiting reaps the child and makes sure it is gone before a restart or the audit.
    waitpid(server, &status, 0);
    server = -1;
}

void NetbotRun::Pump(Player& player, uint64_t nowMs)
{
    LoopbackLink& link = *player.link;
    link.Poll(nowMs);
    if (!link.IsSeated())
    {
        // Makes the next successful poll go through the seating steps again, as after a server
        // restart.
        player.seated = false;
        return;
    }
    if (!player.seated)
    {
        // Seated again, maybe elsewhere: the bot sits down anew, and opens its account once.
        player.seated = true;
        if (player.bot)
            player.bot->SetOwnSeat(link.OwnSlot());
        if (player.tableBot)
            player.tableBot->SetOwnSeat(link.OwnSlot());
        // The flag outlives both a server restart and KillClient, so the bank is written once for
        // a player and not for each connection.
        if (!player.granted)
        {
            link.SendFrame(ServerHall::kSetData, ServerHall::BankWritePayload("5000"));
            player.granted = true;
        }
        link.Send(player.tableBot ? player.tableBot->SeatRecord(TableSeatBot::CodeOf(options.table))
                                  : player.bot->SeatRecord());
    }
    while (link.Peek(kServerSlot))
    {
        const auto record = link.Take(kServerSlot);
        for (const std::vector<uint8_t>& answer :
             player.tableBot ? player.tableBot->Hear(record) : player.bot->Hear(record))
            link.Send(answer);
    }
    // Records from the other seats are taken and dropped, since the bots play by the server's
    // alone; unread they would stay in the link.
    for (int32_t slot = 0; slot < kServerSlot; ++slot)
        while (link.Peek(slot))
            link.Take(slot);
    link.Poll(nowMs);
}

bool NetbotRun::IsHostile(int32_t i) const
{
    // Players are numbered table by table. With 4 seats and 2 hostile tables, players 3 and 7 are
    // hostile; with 1 seat, players 0 and 1.
    return i % options.seats == options.seats - 1 && i / options.seats < options.hostile;
}

bool NetbotRun::IsLayoutTable() const
{
    // Decided by exclusion: a name that is neither blackjack nor a known poker game counts as a
    // layout table.
    return options.table.find("Blackjack") == std::string::npos &&
           PokerTableCode::FromGameOption(options.table) == PokerTableCode::kUnknown;
}

std::unique_ptr<SeatBot> NetbotRun::MakeBot(int32_t i) const
{
    // Seed 1 gives player 3 the value 7922. Runs with neighbouring seeds share no bot seed while
    // there are fewer than 7919 players, and a bot remade after a client kill starts its draws
    // over.
    const uint32_t seed = options.seed * 7919u + static_cast<uint32_t>(i);
    const bool hostile = IsHostile(i);
    const uint8_t pokerCode = PokerTableCode::FromGameOption(options.table);
    if (pokerCode != PokerTableCode::kUnknown)
        return std::make_unique<PokerSeatBot>(seed, pokerCode, hostile);
    return std::make_unique<BjSeatBot>(seed, hostile ? BjSeatBot::Manner::Hostile
                                                     : BjSeatBot::Manner::Valid);
}

int32_t NetbotRun::Showdowns(const Player& player)
{
    return player.pastShowdowns +
           (player.tableBot ? player.tableBot->Decisions() : player.bot->Showdowns());
}

int32_t NetbotRun::RoundsSeen() const
{
    int32_t showdowns = 0;
    for (const Player& player : players)
        showdowns += Showdowns(player);
    // A round is seen once by each seat of its table: 16 players with 100 showdowns each make
    // 1600, or 400 rounds at 4 seats.
    return showdowns / options.seats;
}

void NetbotRun::MakePlayer(int32_t i, Player& player) const
{
    player.link = std::make_unique<LoopbackLink>("127.0.0.1", port, "bot" + std::to_string(i),
                                                 options.table, ConfigFolder());
    player.seated = false;
    // A player has either a tableBot or a bot, and Pump and Showdowns choose by which one is
    // there.
    if (IsLayoutTable())
        player.tableBot.emplace(options.seed * 7919u + i, IsHostile(i));
    else
        player.bot = MakeBot(i);
}

void NetbotRun::KillClient(int32_t i)
{
    Player& player = players[i];
    // Assigned, not added, because Showdowns already includes the past count. All the counts must
    // be saved before MakePlayer replaces the bot.
    player.pastShowdowns = Showdowns(player);
    if (player.bot)
    {
        player.pastMismatches += player.bot->Mismatches();
        player.pastAllIns += player.bot->AllIns();
        player.pastSidePots += player.bot->SidePots();
    }
    // The old socket closes with the hand in play; the server folds the seat.
    MakePlayer(i, player);
}

int NetbotRun::Audit() const
{
    const pid_t child = fork();
    if (child == 0)
    {
        const char* arguments[] = {options.server.c_str(), "--audit", "--data",
                                   options.data.c_str(), nullptr};
        execv(options.server.c_str(), const_cast<char* const*>(arguments));
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return -1;
    // An exit by signal gives -1 and a failed exec 127, so neither can pass for balanced books.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int NetbotRun::Run()
{
    bool scratch = false;
    if (options.data.empty())
    {
        // A writable array, as mkdtemp puts the chosen name in place of the X's.
        char folder[] = "/tmp/tavrin-netbot-XXXXXX";
        if (!mkdtemp(folder))
            return 2;
        options.data = folder;
        scratch = true;
    }
    port = FreePort();
    if (port == 0 || !StartServer())
        return 2;
    const int32_t count = options.tables * options.seats;
    players.resize(count);
    for (int32_t i = 0; i < count; ++i)
        MakePlayer(i, players[i]);
    const uint64_t start = NowMs();
    // Spreads the kills evenly and leaves a stretch after the last one: 10000 rounds and 20 kills
    // give 476, so they fall at 476, 952 and on to 9520. With fewer rounds than kills + 1 this is
    // 0, and each pass kills once until the number is reached.
    const int32_t perKill = options.rounds / (options.kills + 1);
    const int32_t perClientKill = options.rounds / (options.clientKills + 1);
    int32_t killed = 0;
    int32_t clientsKilled = 0;
    while (RoundsSeen() < options.rounds)
    {
        const uint64_t now = NowMs();
        if (now - start > uint64_t(options.mostSeconds) * 1000)
        {
            std::fprintf(stderr, "netbot: only %d rounds in %d s\n", RoundsSeen(),
                         options.mostSeconds);
            return 1;
        }
        for (Player& player : players)
            Pump(player, now);
        if (killed < options.kills && RoundsSeen() >= perKill * (killed + 1))
        {
            KillServer(SIGKILL);
            ++killed;
            if (!StartServer())
                return 2;
        }
        // Steps five players on at each kill: with seed 1 and 16 players it drops 6, 11, 0, then
        // 5.
        if (clientsKilled < options.clientKills &&
            RoundsSeen() >= perClientKill * (clientsKilled + 1))
            KillClient(static_cast<int32_t>((options.seed + 5u * ++clientsKilled) % count));
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    // Unlike the kills during the run, SIGTERM can be handled by the server, and the wait inside
    // lets it finish before the audit.
    KillServer(SIGTERM);
    int32_t mismatches = 0;
    int32_t allIns = 0;
    int32_t sidePots = 0;
    for (const Player& player : players)
    {
        mismatches += player.pastMismatches + (player.bot ? player.bot->Mismatches() : 0);
        allIns += player.pastAllIns + (player.bot ? player.bot->AllIns() : 0);
        sidePots += player.pastSidePots + (player.bot ? player.bot->SidePots() : 0);
    }
    const double seconds = double(NowMs() - start) / 1000.0;
    std::printf("netbot: %d rounds at %d tables of %d seats (%d hostile), %d server kills, "
                "%d client kills, %.1f s, %d showdowns unlike the bots' tables\n",
                RoundsSeen(), options.tables, options.seats, options.hostile, killed, clientsKilled,
                seconds, mismatches);
    // Every seat of a table saw the same showdowns.
    if (allIns > 0)
        std::printf("netbot: about %d showdowns with a player all in, %d of them with a side pot\n",
                    allIns / options.seats, sidePots / options.seats);
    // Puts the report ahead of whatever the audit process prints, even when the output is a file
    // or a pipe.
    std::fflush(stdout);
    const bool passed = Audit() == 0 && mismatches == 0;
    // A failed run's books stay for a look.
    if (scratch && passed)
        std::filesystem::remove_all(options.data);
    else
        std::printf("netbot: the books are in %s\n", options.data.c_str());
    return passed ? 0 : 1;
}
