// tavrin-server: the game server the casino's on-line tables play at.
#include "outside/server/GameServer.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>

namespace
{
volatile std::sig_atomic_t stopping = 0;
volatile std::sig_atomic_t suspending = 0;

void Stop(int)
{
    stopping = 1;
}

// Ctrl+Z stops the server between two steps, never inside one: a step that settled a round on
// the books has also sent the players what it settled before the server stands still.
void Suspend(int)
{
    suspending = 1;
}

// Every connection is a file: the soft limit is raised towards the hard one for as many as the
// server takes, and a few more for the books and the listener.
void AllowFiles(size_t connections)
{
    constexpr rlim_t kSpare = 64;
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0)
        return;
    const rlim_t wanted = static_cast<rlim_t>(connections) + kSpare;
    if (files.rlim_cur >= wanted)
        return;
    files.rlim_cur = files.rlim_max == RLIM_INFINITY ? wanted : std::min(wanted, files.rlim_max);
    setrlimit(RLIMIT_NOFILE, &files);
}

uint64_t NowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

int main(int argc, char** argv)
{
    std::string error;
    const auto options = GameServer::Parse(std::span<const char* const>(argv + 1, argc - 1), error);
    if (!options)
    {
        std::fprintf(stderr,
                     "tavrin-server: %s\n"
                     "usage: tavrin-server --port N --data DIR [--turn-seconds S] [--seed S]\n"
                     "                     [--tables FILE] [--max-connections N]\n"
                     "                     [--hello-seconds S] [--ping-seconds S]\n"
                     "       tavrin-server --audit --data DIR\n"
                     "       tavrin-server --reset-user NAME --data DIR\n",
                     error.c_str());
        return 2;
    }
    if (options->audit)
        return GameServer::Audit(options->data, stdout);
    if (!options->resetUser.empty())
        return GameServer::ResetUser(options->data, options->resetUser, stdout);
    AllowFiles(options->limits.connections);
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGINT, Stop);
    std::signal(SIGTERM, Stop);
    std::signal(SIGTSTP, Suspend);
    GameServer server(*options);
    if (!server.Start(error))
    {
        std::fprintf(stderr, "tavrin-server: %s\n", error.c_str());
        return 1;
    }
    std::printf("tavrin-server: listening on 127.0.0.1:%u\n", unsigned{server.Port()});
    std::fflush(stdout);
    while (!stopping)
    {
        if (suspending)
        {
            suspending = 0;
            std::raise(SIGSTOP);
        }
        server.Step(NowMs());
        server.Wait(NowMs());
    }
    return 0;
}
