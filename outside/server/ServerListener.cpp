#include "outside/server/ServerListener.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
constexpr int kBacklog = 64;
constexpr size_t kReadChunk = 4096;

bool MakeNonBlocking(int socket)
{
    const int flags = fcntl(socket, F_GETFL, 0);
    return flags >= 0 && fcntl(socket, F_SETFL, flags | O_NONBLOCK) == 0;
}

bool WouldBlock()
{
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}
} // namespace

ServerListener::~ServerListener()
{
    for (Connection& connection : connections)
        close(connection.socket);
    if (listening >= 0)
        close(listening);
}

bool ServerListener::Listen(uint16_t wanted)
{
    listening = socket(AF_INET, SOCK_STREAM, 0);
    if (listening < 0)
        return false;
    const int reuse = 1;
    setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(wanted);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listening, kBacklog) != 0 || !MakeNonBlocking(listening) ||
        getsockname(listening, reinterpret_cast<sockaddr*>(&address), &size) != 0)
    {
        close(listening);
        listening = -1;
        return false;
    }
    port = ntohs(address.sin_port);
    return true;
}

void ServerListener::Poll()
{
    Accept();
    for (size_t i = 0; i < connections.size();)
    {
        Connection& connection = connections[i];
        if (Read(connection) && Write(connection))
            ++i;
        else
        {
            Close(connection);
            connections.erase(connections.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // What one client said may have queued frames for the others.
    Flush();
}

void ServerListener::Flush()
{
    for (size_t i = 0; i < connections.size();)
    {
        Connection& connection = connections[i];
        if (Write(connection))
            ++i;
        else
        {
            Close(connection);
            connections.erase(connections.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void ServerListener::Accept()
{
    while (listening >= 0)
    {
        const int client = accept(listening, nullptr, nullptr);
        if (client < 0)
            return;
        if (!MakeNonBlocking(client))
        {
            close(client);
            continue;
        }
        // A table's records are small and each waits for an answer: send them at once.
        const int noDelay = 1;
        setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
        Connection connection;
        connection.socket = client;
        connection.id = hall.Connect();
        connections.push_back(std::move(connection));
    }
}

bool ServerListener::Read(Connection& connection)
{
    uint8_t buffer[kReadChunk];
    for (;;)
    {
        const ssize_t got = recv(connection.socket, buffer, sizeof buffer, 0);
        if (got == 0)
            return false;
        if (got < 0)
            return WouldBlock();
        if (!connection.reader.Feed({buffer, static_cast<size_t>(got)}))
            return false;
        FrameReader::Frame frame;
        while (connection.reader.Next(frame))
            if (!hall.Receive(connection.id, frame.type, frame.payload))
            {
                // The refusal still goes out before the connection closes.
                Write(connection);
                return false;
            }
    }
}

bool ServerListener::Write(Connection& connection)
{
    if (hall.IsDropped(connection.id))
        return false;
    const std::vector<uint8_t> queued = hall.TakeOutput(connection.id);
    connection.unsent.insert(connection.unsent.end(), queued.begin(), queued.end());
    if (connection.unsent.size() > ServerHall::kMostQueued)
        return false;
    size_t sent = 0;
    while (sent < connection.unsent.size())
    {
        const ssize_t put = send(connection.socket, connection.unsent.data() + sent,
                                 connection.unsent.size() - sent, MSG_NOSIGNAL);
        if (put < 0)
        {
            if (!WouldBlock())
                return false;
            break;
        }
        sent += static_cast<size_t>(put);
    }
    connection.unsent.erase(connection.unsent.begin(),
                            connection.unsent.begin() + static_cast<std::ptrdiff_t>(sent));
    // A client the hall let go has heard why and goes.
    return !hall.IsEnding(connection.id);
}

void ServerListener::Close(Connection& connection)
{
    close(connection.socket);
    hall.Disconnect(connection.id);
}
