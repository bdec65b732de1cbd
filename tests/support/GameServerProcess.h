#pragma once

// Our game server run as a child process on a free port of 127.0.0.1, with its books in a folder
// of the test's, so that copies of the program can play at it; it can be killed and started
// again on the same port and books.

#include "engine/platform/StartupChecks.h"
#include "tests/support/HeadlessFixture.h"

#include <arpa/inet.h>
#include <chrono>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace test_support
{
class GameServerProcess
{
public:
    // `turnSeconds`: how long a table waits for a player's answer.
    explicit GameServerProcess(int32_t turnSeconds = 30)
        : port(FreePort()), turnSeconds(turnSeconds)
    {
        Start();
    }
    ~GameServerProcess() { Kill(); }
    GameServerProcess(const GameServerProcess&) = delete;
    GameServerProcess& operator=(const GameServerProcess&) = delete;

    uint16_t Port() const { return port; }
    std::string Data() const { return folder.Path().string(); }

    // Starts the server and waits until it takes connections.
    bool Start()
    {
        const std::string program = std::string(TAVRIN_PROGRAM_DIR) + "/tavrin-server";
        std::vector<std::string> arguments = {
            program, "--port",         std::to_string(port),       "--data", Data(), "--seed",
            "1",     "--turn-seconds", std::to_string(turnSeconds)};
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string log = Data() + "/server.log";
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0644);
        const bool spawned =
            posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        if (!spawned)
            return child = 0, false;
        for (int32_t pass = 0; pass < 500; ++pass)
        {
            if (Answers())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ADD_FAILURE() << "the game server does not answer";
        return false;
    }

    // Stops it between two of its steps, its sockets open, nothing more sent or decided, until it
    // is killed: what it settled on the books it has also sent. Returns once it has stopped.
    void Pause()
    {
        if (child <= 0)
            return;
        kill(child, SIGTSTP);
        int status = 0;
        if (waitpid(child, &status, WUNTRACED) == child && !WIFSTOPPED(status))
            child = 0;
    }

    // As a crash would end it.
    void Kill()
    {
        if (child <= 0)
            return;
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        child = 0;
    }

private:
    bool Answers() const
    {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = Address(port);
        const bool answered =
            connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        close(probe);
        return answered;
    }

    static sockaddr_in Address(uint16_t port)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }

    // A port the system hands out as free; nobody takes it between here and the server's start.
    static uint16_t FreePort()
    {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = Address(0);
        socklen_t size = sizeof address;
        bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
        close(probe);
        return ntohs(address.sin_port);
    }

    TemporaryFolder folder;
    uint16_t port;
    int32_t turnSeconds;
    pid_t child = 0;
};
} // namespace test_support
