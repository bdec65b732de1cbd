// tavrin-serverload: what the game server costs when it is idle or pressed by clients that do
// nothing useful, and how soon a player is seated all the while. It starts the server, runs each
// load in turn and prints the server's processor time and memory, and the longest a real sign-in
// took to be seated during that load.
#include "outside/network/LoopbackLink.h"

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <netinet/in.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
constexpr const char* kTable = "Blackjack $100";
constexpr int32_t kSeatedClients = 1000;
constexpr int32_t kSilentSockets = 2000;
constexpr int32_t kTableNames = 3000;
constexpr int32_t kRaisedLimit = 2000;
constexpr int64_t kMostSeatMs = 5000;
// The server frees a table a minute after its last player left.
constexpr uint64_t kEmptyTableWaitMs = 62000;

// A table name no default list holds, that the server can deal.
std::string TableName(int32_t i)
{
    return std::string(kTable) + " #" + std::to_string(i);
}

uint64_t NowMs()
{
    using namespace std::chrono;
    return static_cast<uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void Sleep(uint64_t ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The server as a child process on a port of its own.
class Server
{
public:
    Server(const std::string& program, const std::string& data, uint16_t port,
           const std::vector<std::string>& extra)
        : port(port)
    {
        std::vector<std::string> arguments = {program, "--port", std::to_string(port), "--data",
                                              data};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        pid = fork();
        if (pid == 0)
        {
            std::freopen((data + "/server.log").c_str(), "a", stderr);
            std::freopen("/dev/null", "w", stdout);
            std::vector<char*> argv;
            for (std::string& argument : arguments)
                argv.push_back(argument.data());
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        Sleep(300);
    }
    ~Server()
    {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }

    // Processor time used so far, in milliseconds.
    uint64_t CpuMs() const
    {
        std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
        std::string text((std::istreambuf_iterator<char>(file)), {});
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string skip;
        for (int field = 3; field < 14; ++field)
            fields >> skip;
        uint64_t user = 0;
        uint64_t system = 0;
        fields >> user >> system;
        return (user + system) * 1000 / static_cast<uint64_t>(sysconf(_SC_CLK_TCK));
    }

    int64_t ResidentKb() const
    {
        std::ifstream file("/proc/" + std::to_string(pid) + "/status");
        for (std::string line; std::getline(file, line);)
            if (line.rfind("VmRSS:", 0) == 0)
                return std::atoll(line.c_str() + 6);
        return -1;
    }

    uint16_t port;
    pid_t pid = -1;
};

std::unique_ptr<LoopbackLink> Link(const Server& server, const std::string& user,
                                   const std::string& config, const std::string& table = kTable)
{
    return std::make_unique<LoopbackLink>("127.0.0.1", server.port, user, table, config);
}

// How long a new player takes to be seated; the cap when it is not.
int64_t SeatMs(const Server& server, const std::string& user, const std::string& config)
{
    auto link = Link(server, user, config);
    const uint64_t start = NowMs();
    while (NowMs() - start < kMostSeatMs)
    {
        link->Poll(NowMs());
        if (link->ConnectStatus() == 1)
            return static_cast<int64_t>(NowMs() - start);
        Sleep(1);
    }
    return kMostSeatMs;
}

int RawSocket(uint16_t port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    return socket;
}

// Runs `during` while the load lasts: the processor share over the window, the memory at its
// end and the longest seat of a new player, one tried each half second.
void Measure(const char* load, const Server& server, const std::string& config, uint64_t ms,
             const std::function<void()>& during = {}, bool trySeats = true)
{
    static int32_t players = 0;
    const uint64_t cpuBefore = server.CpuMs();
    const uint64_t start = NowMs();
    int64_t longestSeat = 0;
    while (NowMs() - start < ms)
    {
        if (during)
            during();
        if (trySeats)
            longestSeat =
                std::max(longestSeat, SeatMs(server, "player" + std::to_string(++players), config));
        Sleep(500);
    }
    const double share = 100.0 * static_cast<double>(server.CpuMs() - cpuBefore) /
                         static_cast<double>(NowMs() - start);
    std::printf("%-44s processor %6.2f%% of a core, memory %6lld KB, longest seat %lld ms\n", load,
                share, static_cast<long long>(server.ResidentKb()),
                static_cast<long long>(longestSeat));
    std::fflush(stdout);
}

void PollAll(std::vector<std::unique_ptr<LoopbackLink>>& links)
{
    for (auto& link : links)
        link->Poll(NowMs());
}

void RaiseFileLimit()
{
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}
} // namespace

int main(int argc, char** argv)
{
    const std::string program = argc > 1 ? argv[1] : TAVRIN_SERVER_PATH;
    const uint64_t ms = (argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 10) * 1000;
    RaiseFileLimit();
    char folder[] = "/tmp/tavrin-serverload-XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    const std::string data = std::string(folder) + "/books";
    const std::string raised = std::string(folder) + "/raised";
    const std::string config = std::string(folder) + "/config";
    const std::string offered = std::string(folder) + "/offered";
    std::filesystem::create_directories(offered);
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(raised);
    {
        Server server(program, data, 24790, {});
        Measure("idle, no client (no sign-ins tried)", server, config, 3 * ms, {}, false);

        // Names the server does not offer are refused, none makes a table.
        std::vector<std::unique_ptr<LoopbackLink>> names;
        for (int32_t i = 0; i < kTableNames; ++i)
            names.push_back(Link(server, "n" + std::to_string(i), config, TableName(i)));
        for (int32_t pass = 0; pass < 50; ++pass, Sleep(20))
            PollAll(names);
        names.clear();
        Measure("after 3,000 unknown table names", server, config, ms);

        // Sockets that never sign in, 200 more each half second up to 2,000.
        std::vector<int> silent;
        Measure("2,000 sockets that never sign in", server, config, ms,
                [&]
                {
                    for (int32_t i = 0; i < kSilentSockets / 20 && silent.size() < kSilentSockets;
                         ++i)
                        silent.push_back(RawSocket(server.port));
                });
        for (const int socket : silent)
            close(socket);

        auto frozen = Link(server, "frozen", config);
        while (frozen->ConnectStatus() != 1)
            frozen->Poll(NowMs()), Sleep(1);
        const int64_t owner = SeatMs(server, "frozen", config);
        std::printf("a frozen client's owner signs in again: seated in %lld ms\n",
                    static_cast<long long>(owner));
        Measure("after the frozen client", server, config, ms);
    }
    {
        // 3,000 tables offered, each sat at once and left: freed after a minute of nobody.
        const std::string list = std::string(folder) + "/tables.txt";
        std::ofstream file(list);
        file << kTable << "\n";
        for (int32_t i = 0; i < kTableNames; ++i)
            file << TableName(i) << "\n";
        file.close();
        Server server(program, offered, 24792, {"--tables", list});
        std::vector<std::unique_ptr<LoopbackLink>> sitters;
        for (int32_t i = 0; i < kTableNames; ++i)
        {
            sitters.push_back(Link(server, "t" + std::to_string(i), config, TableName(i)));
            if (sitters.size() == 200 || i + 1 == kTableNames)
            {
                for (int32_t pass = 0; pass < 50; ++pass, Sleep(10))
                    PollAll(sitters);
                sitters.clear();
            }
        }
        Measure("3,000 tables just left", server, config, ms);
        Sleep(kEmptyTableWaitMs);
        Measure("3,000 tables a minute after", server, config, ms);
    }
    {
        Server server(program, raised, 24791, {"--max-connections", std::to_string(kRaisedLimit)});
        std::vector<std::unique_ptr<LoopbackLink>> seated;
        for (int32_t i = 0; i < kSeatedClients; ++i)
            seated.push_back(Link(server, "idle" + std::to_string(i), config));
        for (int32_t pass = 0; pass < 200; ++pass, Sleep(10))
            PollAll(seated);
        int32_t count = 0;
        for (auto& link : seated)
            count += link->ConnectStatus() == 1 || link->IsSeated();
        std::printf("%d of %d idle clients seated\n", count, kSeatedClients);
        uint64_t lastPoll = 0;
        Measure("1,000 seated idle clients", server, config, ms,
                [&]
                {
                    // Each answers its pings, as the library's own thread does.
                    if (NowMs() - lastPoll >= 1000)
                        PollAll(seated), lastPoll = NowMs();
                });
    }
    std::filesystem::remove_all(folder);
    return 0;
}
