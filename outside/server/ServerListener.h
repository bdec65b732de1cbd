#pragma once

#include "outside/server/FrameReader.h"
#include "outside/server/ServerHall.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

// The game server's sockets: it listens on 127.0.0.1 only, waits in epoll for the listener and
// every connection at once, hands the clients' frames to the hall and writes back what the hall
// queued. A client whose stream breaks, whose unsent bytes pass the hall's cap or who hangs up is
// closed and leaves its seat. So is one that does not sign in within its time, and a signed-in
// one that answers no ping for its time: a frozen copy of the game keeps no seat for ever. When
// every connection is taken, a new one replaces the oldest that has not signed in, so that silent
// sockets cannot keep a player out.
class ServerListener
{
public:
    struct Limits
    {
        size_t connections = 256;
        uint64_t helloMs = 5000;
        // Silence after which a signed-in client is dropped; it is pinged after a quarter of it.
        uint64_t silentMs = 60000;
    };
    using Clock = std::function<uint64_t()>;

    // The clock is the system's monotonic one unless a test passes its own.
    explicit ServerListener(ServerHall& hall, Clock clock = {});
    ~ServerListener();
    ServerListener(const ServerListener&) = delete;
    ServerListener& operator=(const ServerListener&) = delete;

    void SetLimits(const Limits& limits) { this->limits = limits; }
    // Port 0 takes a free one; false when the port cannot be had.
    bool Listen(uint16_t port);
    uint16_t Port() const { return port; }
    // Sleeps until a socket has something for the server or `ms` pass (-1: until a socket does).
    void Wait(int ms);
    // One pass over what the sockets have and what is due; it never blocks.
    void Poll();
    // When a connection's time runs out next; none while no connection is open.
    std::optional<uint64_t> NextDeadline() const;
    // Sends what the hall has released, without reading, and closes the clients it let go.
    void Flush();
    size_t ClientCount() const { return connections.size(); }

private:
    struct Connection
    {
        int socket = -1;
        ServerHall::ClientId id = 0;
        FrameReader reader;
        std::vector<uint8_t> unsent;
        bool signedIn = false;
        bool pinged = false;
        bool writing = false; // waits for the socket to take more
        uint64_t lastHeard = 0;
        uint64_t due = 0; // its entry in the timers
    };

    void Handle(uint64_t key, uint32_t events);
    void Accept();
    void Admit(int socket);
    // False when the connection must be closed.
    bool Read(Connection& connection);
    bool Write(Connection& connection);
    void Close(ServerHall::ClientId id);
    void Expire();
    void TimeRanOut(Connection& connection);
    void Schedule(Connection& connection, uint64_t at);
    void WatchWrites(Connection& connection, bool on);

    ServerHall& hall;
    Clock clock;
    Limits limits;
    int listening = -1;
    int poller = -1;
    uint16_t port = 0;
    uint64_t now = 0;
    std::unordered_map<ServerHall::ClientId, Connection> connections;
    // Connections not signed in, oldest first (ids grow with each accept).
    std::set<ServerHall::ClientId> waitingForHello;
    std::set<std::pair<uint64_t, ServerHall::ClientId>> timers;
    std::vector<std::pair<uint64_t, uint32_t>> pending;
};
