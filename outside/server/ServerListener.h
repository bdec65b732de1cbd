#pragma once

#include "outside/server/FrameReader.h"
#include "outside/server/ServerHall.h"

#include <cstdint>
#include <vector>

// The game server's sockets: it listens on 127.0.0.1 only, takes every client it can without
// waiting, hands their frames to the hall and writes back what the hall queued. A client whose
// stream breaks, whose unsent bytes pass the hall's cap or who hangs up is closed and leaves its
// seat.
class ServerListener
{
public:
    explicit ServerListener(ServerHall& hall) : hall(hall) {}
    ~ServerListener();
    ServerListener(const ServerListener&) = delete;
    ServerListener& operator=(const ServerListener&) = delete;

    // Port 0 takes a free one; false when the port cannot be had.
    bool Listen(uint16_t port);
    uint16_t Port() const { return port; }
    // One pass that never blocks.
    void Poll();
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
    };

    void Accept();
    // False when the connection must be closed.
    bool Read(Connection& connection);
    bool Write(Connection& connection);
    void Close(Connection& connection);

    ServerHall& hall;
    int listening = -1;
    uint16_t port = 0;
    std::vector<Connection> connections;
};
