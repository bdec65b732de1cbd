/*
 * Carries bytes between loopback TCP sockets and a ServerHall, using one epoll instance and
 * non-blocking calls. A pass of Poll handles the waiting events, feeding decoded frames to the
 * hall, then runs the timers that are due, then sends what the hall queued. Connections, timers
 * and the set waiting for a hello share the hall's client id as key and must agree; Admit enters a
 * client in all three and Close takes it out. Read and Write never close a connection themselves:
 * they return false and their callers close it, so the reference they work on stays valid. Listen
 * has to succeed before a pass has anything to do.
 */
#include "outside/server/ServerListener.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
constexpr int kBacklog = SOMAXCONN;
constexpr size_t kReadChunk = 4096;
// Sockets ready beyond this number stay ready, and a later epoll_wait reports them.
constexpr int kMostEvents = 256;
// The listening socket's key in the poller; clients are keyed by their ids, which start at 1.
constexpr uint64_t kListenerKey = 0;

bool MakeNonBlocking(int socket)
{
    const int flags = fcntl(socket, F_GETFL, 0);
    return flags >= 0 && fcntl(socket, F_SETFL, flags | O_NONBLOCK) == 0;
}

bool WouldBlock()
{
    // An interrupted call counts as "not now" rather than as a failure: the poller is
    // level-triggered and reports the socket again.
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

uint64_t SystemMs()
{
    using namespace std::chrono;
    // The steady clock never runs backwards, which the unsigned subtraction of times in TimeRanOut
    // depends on.
    return static_cast<uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

bool Watch(int poller, int op, int socket, uint64_t key, uint32_t events)
{
    epoll_event event{};
    event.events = events;
    event.data.u64 = key;
    return epoll_ctl(poller, op, socket, &event) == 0;
}
} // namespace

ServerListener::ServerListener(ServerHall& hall, Clock clock)
    : hall(hall), clock(clock ? std::move(clock) : Clock(SystemMs))
{
}

ServerListener::~ServerListener()
{
    for (auto& [id, connection] : connections)
        close(connection.socket);
    if (listening >= 0)
        close(listening);
    if (poller >= 0)
        close(poller);
}

bool ServerListener::Listen(uint16_t wanted)
{
    poller = epoll_create1(EPOLL_CLOEXEC);
    listening = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listening < 0 || poller < 0)
        return false;
    const int reuse = 1;
    // Lets a restarted server bind its port while old connections on it are still in TIME_WAIT.
    setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(wanted);
    // Bound to loopback, so clients on other machines cannot connect directly.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listening, kBacklog) != 0 || !MakeNonBlocking(listening) ||
        getsockname(listening, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        !Watch(poller, EPOLL_CTL_ADD, listening, kListenerKey, EPOLLIN))
    {
        close(listening);
        // Reset so that the destructor does not close the same descriptor twice.
        listening = -1;
        return false;
    }
    // Read back from the socket because a wanted port of 0 makes the system choose one.
    port = ntohs(address.sin_port);
    return true;
}

void ServerListener::Wait(int ms)
{
    // Events already collected are kept until Poll takes them, so after a longer Wait the Wait(0)
    // inside Poll returns at once.
    if (poller < 0 || !pending.empty())
        return;
    epoll_event events[kMostEvents];
    const int count = epoll_wait(poller, events, kMostEvents, ms);
    for (int i = 0; i < count; ++i)
        pending.emplace_back(uint64_t{events[i].data.u64}, uint32_t{events[i].events});
}

void ServerListener::Poll()
{
    Wait(0);
    now = clock();
    // Events carry ids, not pointers: one for a connection closed earlier in the same batch finds
    // nothing in Handle and is skipped.
    for (const auto& [key, events] : std::exchange(pending, {}))
        Handle(key, events);
    Expire();
    // What one client said may have queued frames for the others.
    Flush();
}

std::optional<uint64_t> ServerListener::NextDeadline() const
{
    return timers.empty() ? std::nullopt : std::optional(timers.begin()->first);
}

void ServerListener::Handle(uint64_t key, uint32_t events)
{
    if (key == kListenerKey)
        return Accept();
    const auto found = connections.find(static_cast<ServerHall::ClientId>(key));
    if (found == connections.end())
        return;
    Connection& connection = found->second;
    // A hang-up or error is also treated as readable, so that recv reports the end and the
    // connection is closed.
    const bool readable = (events & (EPOLLIN | EPOLLHUP | EPOLLERR)) != 0;
    if ((readable && !Read(connection)) || ((events & EPOLLOUT) && !Write(connection)))
        Close(connection.id);
}

void ServerListener::Accept()
{
    while (listening >= 0)
    {
        const int client = accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (client < 0)
            return;
        // When full, a client that has not taken a seat yet gives way to the newcomer; if all are
        // seated, the newcomer is closed instead.
        if (connections.size() >= limits.connections && !waitingForHello.empty())
            Close(*waitingForHello.begin());
        if (connections.size() >= limits.connections)
            close(client);
        else
            Admit(client);
    }
}

void ServerListener::Admit(int client)
{
    // A table's records are small and each waits for an answer: send them at once.
    const int noDelay = 1;
    setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
    const ServerHall::ClientId id = hall.Connect();
    if (!Watch(poller, EPOLL_CTL_ADD, client, id, EPOLLIN))
    {
        close(client);
        // The hall already gave out an id, which has to be handed back.
        hall.Disconnect(id);
        return;
    }
    Connection& connection = connections[id];
    connection.socket = client;
    connection.id = id;
    connection.lastHeard = now;
    waitingForHello.insert(id);
    // Frames do not extend this time: a client not seated when it runs out is closed, whatever it
    // has sent.
    Schedule(connection, now + limits.helloMs);
}

bool ServerListener::Read(Connection& connection)
{
    uint8_t buffer[kReadChunk];
    for (;;)
    {
        const ssize_t got = recv(connection.socket, buffer, sizeof buffer, 0);
        if (got == 0)
            return false;
        // The loop normally ends here with true, once the socket is drained.
        if (got < 0)
            return WouldBlock();
        if (!connection.reader.Feed({buffer, static_cast<size_t>(got)}))
            return false;
        connection.lastHeard = now;
        connection.pinged = false;
        FrameReader::Frame frame;
        while (connection.reader.Next(frame))
            if (!hall.Receive(connection.id, frame.type, frame.payload))
            {
                // The refusal still goes out before the connection closes.
                Write(connection);
                return false;
            }
        // Being seated is what counts as signed in; from here on silence is timed instead of the
        // hello.
        if (!connection.signedIn && hall.SeatOf(connection.id))
        {
            connection.signedIn = true;
            waitingForHello.erase(connection.id);
            Schedule(connection, now + limits.silentMs / 4);
        }
    }
}

bool ServerListener::Write(Connection& connection)
{
    if (hall.IsDropped(connection.id))
        return false;
    // Asked before the output is taken, since ending describes a client that still has something
    // to hear.
    const bool ending = hall.IsEnding(connection.id);
    const std::vector<uint8_t> queued = hall.TakeOutput(connection.id);
    connection.unsent.insert(connection.unsent.end(), queued.begin(), queued.end());
    if (connection.unsent.size() > ServerHall::kMostQueued)
        return false;
    size_t sent = 0;
    while (sent < connection.unsent.size())
    {
        // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE that
        // would end the process.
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
    WatchWrites(connection, !connection.unsent.empty());
    // A client the hall let go has heard why and goes.
    return !ending;
}

// Bytes the socket would not take are sent when it says it has room, not by trying each pass.
void ServerListener::WatchWrites(Connection& connection, bool on)
{
    // EPOLLOUT is watched just while bytes are left over; an idle socket nearly always has room
    // and would wake every wait.
    if (connection.writing == on)
        return;
    connection.writing = on;
    Watch(poller, EPOLL_CTL_MOD, connection.socket, connection.id,
          on ? EPOLLIN | EPOLLOUT : EPOLLIN);
}

// The id is taken by value because callers pass connection.id, which is destroyed by the erase
// below.
void ServerListener::Close(ServerHall::ClientId id)
{
    const auto found = connections.find(id);
    if (found == connections.end())
        return;
    Connection& connection = found->second;
    close(connection.socket);
    // Must come before the connection is erased: its due time is half of the timer's key, and
    // Expire expects each timer to have a connection.
    timers.erase({connection.due, id});
    waitingForHello.erase(id);
    connections.erase(found);
    hall.Disconnect(id);
}

void ServerListener::Schedule(Connection& connection, uint64_t at)
{
    // A connection has at most one timer, so the old one goes first; erasing one that already ran
    // out does nothing.
    timers.erase({connection.due, connection.id});
    connection.due = at;
    timers.emplace(at, connection.id);
}

void ServerListener::Expire()
{
    while (!timers.empty() && timers.begin()->first <= now)
    {
        const ServerHall::ClientId id = timers.begin()->second;
        // Removed before it is handled; TimeRanOut then closes the connection or schedules a time
        // later than now, so the loop ends.
        timers.erase(timers.begin());
        TimeRanOut(connections.at(id));
    }
}

// A connection's time is looked at when it runs out, not on every frame: what it said since then
// moves its next look on.
void ServerListener::TimeRanOut(Connection& connection)
{
    const uint64_t silent = now - connection.lastHeard;
    // With silentMs at 40000 and a client last heard at 100000, the look at 110000 sends a ping
    // and sets the next for 140000. Still silent then, it is dropped; had it answered at 112000,
    // it would be pinged again and looked at next at 152000.
    const uint64_t pingAfter = limits.silentMs / 4;
    if (!connection.signedIn || silent >= limits.silentMs)
    {
        if (connection.signedIn)
            std::fprintf(stderr, "tavrin-server: client %u answers no ping: dropped\n",
                         connection.id);
        return Close(connection.id);
    }
    if (silent < pingAfter)
        return Schedule(connection, connection.lastHeard + pingAfter);
    if (!connection.pinged)
    {
        const std::vector<uint8_t> ping = FrameReader::Encode(ServerHall::kPing, {});
        // Appended as a whole frame behind the unsent bytes, so it cannot split a frame that is
        // partly sent.
        connection.unsent.insert(connection.unsent.end(), ping.begin(), ping.end());
        connection.pinged = true;
        if (!Write(connection))
            return Close(connection.id);
    }
    Schedule(connection, connection.lastHeard + limits.silentMs);
}

// What the clients' frames and the tables' clocks queued, for whoever it was queued.
void ServerListener::Flush()
{
    for (const ServerHall::ClientId id : hall.TakeReady())
        if (const auto found = connections.find(id); found != connections.end())
            if (!Write(found->second))
                Close(id);
}
