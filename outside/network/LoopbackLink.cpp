/*
 * Keeps one non-blocking connection to a table server and turns its byte stream into seats,
 * records and user data. Poll does the network work: it connects or retries, flushes the queued
 * bytes and reads what has arrived. Handle sorts the frames into members from which the caller
 * later takes them. Sending only queues a frame in unsent, so nothing leaves before a Poll. The
 * link state decides what each call may do, and Lose and Connect carry it through loss and retry.
 */
#include "outside/network/LoopbackLink.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace
{
// Frame types of the server's stream.
constexpr uint8_t kHello = 1;
constexpr uint8_t kSeated = 2;
constexpr uint8_t kRecord = 3;
constexpr uint8_t kRefused = 4;
// Client: the key, NUL-ended.
constexpr uint8_t kGetData = 5;
// Server: a 32-bit status (the data's length; negative: none to be had), then the data.
constexpr uint8_t kData = 6;
// Client: the key NUL-ended, then the data.
constexpr uint8_t kSetData = 7;
// Server: 1 when the write stands, 0 when it was refused.
constexpr uint8_t kSaved = 8;
// Server: the token of a name this sign-in registered.
constexpr uint8_t kToken = 9;
// Client: a hello that only asks whether it would be seated; the server's yes.
constexpr uint8_t kSignIn = 10;
constexpr uint8_t kSignedIn = 11;
constexpr uint8_t kPing = 12;
constexpr uint8_t kPong = 13;
constexpr size_t kStatusSize = 4;
constexpr size_t kRecordHeader = 5;
constexpr size_t kMostRecord = kRecordHeader + 1024;
constexpr size_t kReadChunk = 4096;
// What may wait unsent before the server is taken for lost.
constexpr size_t kMostUnsent = 256 * 1024;

// Tells "try again later" from a real failure. It reads errno, so it must come right after the
// failed call.
bool WouldBlock()
{
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR || errno == EINPROGRESS;
}

// Lets Name return a reference even for a slot out of range.
const std::string kNoName;
} // namespace

LoopbackLink::LoopbackLink(std::string host, uint16_t port, std::string user, std::string table,
                           std::string configFolder, Purpose purpose)
    : host(std::move(host)), port(port), user(std::move(user)), table(std::move(table)),
      tokens(std::move(configFolder)), purpose(purpose)
{
}

std::string LoopbackLink::ServerKey() const
{
    return host + ":" + std::to_string(port);
}

LoopbackLink::~LoopbackLink()
{
    if (socket >= 0)
        close(socket);
}

// A new connection goes on to the flush and read in the same call. Once the link is GivenUp, no
// branch here applies any more.
void LoopbackLink::Poll(uint64_t nowMs)
{
    if (link == Link::Idle || (link == Link::Lost && nowMs >= nextTry))
        Connect(nowMs);
    if (link == Link::Connecting && !FinishConnect())
        return Lose(nowMs);
    if (link != Link::Connecting && link != Link::Seated)
        return;
    // Flushing comes first, so an answer queued while reading, such as a pong, waits for the next
    // Poll.
    if (!Flush() || !Read())
        Lose(nowMs);
}

void LoopbackLink::Connect(uint64_t nowMs)
{
    // The time limit applies to retries alone; the first attempt has no loss to count from.
    if (retrying && nowMs - lostAt >= kRetryForMs)
    {
        link = Link::GivenUp;
        return;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // The socket is made non-blocking before connect, which would otherwise hold up the caller;
    // EINPROGRESS is then the normal result. Lose closes the socket if a later step fails.
    if (socket < 0 || inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1 ||
        fcntl(socket, F_SETFL, fcntl(socket, F_GETFL, 0) | O_NONBLOCK) != 0 ||
        (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 &&
         errno != EINPROGRESS))
        return Lose(nowMs);
    // Each record waits for the server's answer: none is held back to be sent with the next.
    const int noDelay = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
    link = Link::Connecting;
    // Drops what belonged to the old connection: half-read frames, unsent bytes and writes still
    // awaiting an answer. Records already in waiting stay there for Take.
    reader = FrameReader();
    unsent.clear();
    userData.reset();
    unanswered.clear();
    joined.clear();
    seatedHere = false;
    Hello();
}

// True means only that the attempt hasn't failed: a pending connection shows no error either.
// Flush and Read therefore put up with a socket that isn't connected yet.
bool LoopbackLink::FinishConnect()
{
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 &&
           (error == 0 || error == EINPROGRESS);
}

// The token is read at each sign-in: another copy of the program may have been given it since.
void LoopbackLink::Hello()
{
    // Version byte, user and NUL, table and NUL, then the token if one is stored. User "ann" and
    // table "t1" make 8 bytes before the token.
    std::vector<uint8_t> payload{kVersion};
    payload.insert(payload.end(), user.begin(), user.end());
    payload.push_back(0);
    payload.insert(payload.end(), table.begin(), table.end());
    payload.push_back(0);
    if (const std::optional<TokenStore::Token> token = tokens.Load(ServerKey(), user))
        payload.insert(payload.end(), token->begin(), token->end());
    Put(purpose == Purpose::SignIn ? kSignIn : kHello, payload);
}

void LoopbackLink::Put(uint8_t type, std::span<const uint8_t> payload)
{
    const std::vector<uint8_t> frame = FrameReader::Encode(type, payload);
    unsent.insert(unsent.end(), frame.begin(), frame.end());
}

// A token of the wrong length is dropped. A failed save is only printed, and the session goes on.
void LoopbackLink::Keep(std::span<const uint8_t> token)
{
    TokenStore::Token kept{};
    if (token.size() != kept.size())
        return;
    std::copy(token.begin(), token.end(), kept.begin());
    if (tokens.HasFolder() && !tokens.Save(ServerKey(), user, kept))
        std::fprintf(stderr, "network library: cannot keep the token of %s in %s\n", user.c_str(),
                     tokens.PathOf(ServerKey(), user).c_str());
}

void LoopbackLink::Send(std::span<const uint8_t> record)
{
    SendFrame(kRecord, record);
}

// Only a seated session speaks: what is said before that, or while the server is away, would
// reach a table it no longer sits at.
void LoopbackLink::SendFrame(uint8_t type, std::span<const uint8_t> payload)
{
    if (link == Link::Seated)
        Put(type, payload);
}

void LoopbackLink::AskUserData(const std::string& key)
{
    std::vector<uint8_t> payload(key.begin(), key.end());
    payload.push_back(0);
    SendFrame(kGetData, payload);
}

// Hands an answer out once and leaves the member empty. A new answer replaces one not yet taken.
std::optional<LoopbackLink::UserData> LoopbackLink::TakeUserData()
{
    return std::exchange(userData, std::nullopt);
}

void LoopbackLink::SaveUserData(const std::string& key, std::string_view text)
{
    std::vector<uint8_t> payload(key.begin(), key.end());
    payload.push_back(0);
    payload.insert(payload.end(), text.begin(), text.end());
    // The same condition as in SendFrame, so each queued write has exactly one entry; otherwise
    // later answers would be matched to the wrong text.
    if (link == Link::Seated)
        unanswered.emplace_back(text);
    SendFrame(kSetData, payload);
}

int32_t LoopbackLink::TakeJoined()
{
    if (joined.empty())
        return -1;
    const int32_t seat = joined.front();
    joined.pop_front();
    return seat;
}

// Sends as much as the socket accepts and keeps the rest in order. False means the connection is
// to be given up as lost.
bool LoopbackLink::Flush()
{
    if (unsent.size() > kMostUnsent)
        return false;
    size_t sent = 0;
    while (sent < unsent.size())
    {
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
        // that would end the program.
        const ssize_t put = send(socket, unsent.data() + sent, unsent.size() - sent, MSG_NOSIGNAL);
        if (put < 0)
        {
            if (!WouldBlock() && errno != ENOTCONN)
                return false;
            break;
        }
        sent += static_cast<size_t>(put);
    }
    // If 300 of 500 bytes went out, the other 200 move to the front for the next Poll.
    unsent.erase(unsent.begin(), unsent.begin() + static_cast<std::ptrdiff_t>(sent));
    return true;
}

// Reads until the socket is empty. A result of 0 means the server closed the connection.
bool LoopbackLink::Read()
{
    uint8_t buffer[kReadChunk];
    for (;;)
    {
        const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
        if (got == 0)
            return false;
        if (got < 0)
            return WouldBlock() || errno == ENOTCONN;
        if (!Feed({buffer, static_cast<size_t>(got)}))
            return false;
    }
}

bool LoopbackLink::Feed(std::span<const uint8_t> bytes)
{
    if (!reader.Feed(bytes))
        return false;
    FrameReader::Frame frame;
    // One chunk can complete several frames, so all are handled before more is read.
    while (reader.Next(frame))
        Handle(frame);
    return true;
}

// Frame types without a case are ignored.
void LoopbackLink::Handle(const FrameReader::Frame& frame)
{
    const auto& payload = frame.payload;
    switch (frame.type)
    {
        case kRefused:
            refusal.assign(payload.begin(), payload.end());
            // Ends the retries too, since Lose leaves this state as it is.
            link = Link::GivenUp;
            break;
        case kToken:
            Keep(payload);
            break;
        case kSignedIn:
            signedIn = true;
            break;
        case kPing:
            Put(kPong, {});
            break;
        // Byte 0 is the slot and the rest is the record, hence the + 1: payloads of 6 to 1030
        // bytes pass.
        case kRecord:
            // A record too short for its header, or longer than any the game reads, is dropped.
            if (payload.size() > kRecordHeader && payload.size() <= kMostRecord + 1 &&
                payload[0] < kSlots)
                waiting[payload[0]].emplace_back(payload.begin() + 1, payload.end());
            break;
        case kSeated:
            Seat(payload);
            break;
        case kData:
            ReadUserData(payload);
            break;
        case kSaved:
            // Answers come in the order of the writes.
            if (payload.size() == 1 && !unanswered.empty())
            {
                // A refused write's text moves to refused; either answer removes the oldest entry.
                if (payload[0] == 0)
                    refused.push_back(unanswered.front());
                unanswered.pop_front();
            }
            break;
    }
}

// The status must agree with the data that follows it.
void LoopbackLink::ReadUserData(std::span<const uint8_t> payload)
{
    if (payload.size() < kStatusSize)
        return;
    // Lowest byte first: 16, 1, 0, 0 is 272 and four bytes of 255 are -1. The top byte is made
    // unsigned before the shift because it reaches the sign bit.
    const int32_t status = static_cast<int32_t>(payload[0] | payload[1] << 8 | payload[2] << 16 |
                                                static_cast<uint32_t>(payload[3]) << 24);
    const size_t length = payload.size() - kStatusSize;
    if (status >= 0 && static_cast<size_t>(status) != length)
        return;
    userData = UserData{status, std::string(payload.begin() + kStatusSize, payload.end())};
}

// Reads the own slot, then one NUL-ended name per slot, an empty one for a free seat. It serves
// the first seating and later changes alike.
void LoopbackLink::Seat(std::span<const uint8_t> payload)
{
    if (payload.empty() || payload[0] >= names.size())
        return;
    ownSlot = payload[0];
    // A later loss thus gets its own report and a full retry period.
    retrying = false;
    size_t at = 1;
    bool othersSeated = false;
    for (size_t slot = 0; slot < names.size(); ++slot)
    {
        std::string name;
        while (at < payload.size() && payload[at] != 0 && name.size() < 63)
            name.push_back(static_cast<char>(payload[at++]));
        // Skips what is left of a name cut at 63 characters, so that the next one starts in the
        // right place.
        while (at < payload.size() && payload[at] != 0)
            ++at;
        ++at;
        const bool other = static_cast<int32_t>(slot) != ownSlot && !name.empty();
        othersSeated |= other;
        // Only a name that changes after the first seating counts as joining; players already
        // there then set joinedRunning instead. The comparison must come before the new name is
        // stored.
        if (seatedHere && other && names[slot] != name)
            joined.push_back(static_cast<int32_t>(slot));
        names[slot] = std::move(name);
    }
    if (!seatedHere)
        joinedRunning = othersSeated;
    seatedHere = true;
    link = Link::Seated;
}

// Closes the socket and plans the next try, unless the link is GivenUp, which stays final.
void LoopbackLink::Lose(uint64_t nowMs)
{
    if (socket >= 0)
        close(socket);
    socket = -1;
    if (link == Link::GivenUp)
        return;
    // Reported once, and retried for thirty seconds from the loss, not from each failed try.
    if (!retrying)
    {
        retrying = true;
        lossToReport = true;
        lostAt = nowMs;
    }
    link = Link::Lost;
    nextTry = nowMs + kRetryMs;
}

// A loss gives -1 once, even if the seat has been regained meanwhile; after that 0 while trying
// and 1 when seated. GivenUp gives -1 each time.
int32_t LoopbackLink::ConnectStatus()
{
    if (link == Link::GivenUp)
        return -1;
    if (lossToReport)
    {
        lossToReport = false;
        return -1;
    }
    return link == Link::Seated ? 1 : 0;
}

const std::string& LoopbackLink::Name(int32_t slot) const
{
    return slot >= 0 && slot < static_cast<int32_t>(names.size()) ? names[slot] : kNoName;
}

// The pointer leads into the queue and holds only until Take removes that record.
const std::vector<uint8_t>* LoopbackLink::Peek(int32_t slot) const
{
    return slot >= 0 && slot < kSlots && !waiting[slot].empty() ? &waiting[slot].front() : nullptr;
}

std::vector<uint8_t> LoopbackLink::Take(int32_t slot)
{
    // Peek also checks the slot's range, so a bad slot gives an empty record like an empty queue.
    if (!Peek(slot))
        return {};
    std::vector<uint8_t> record = std::move(waiting[slot].front());
    waiting[slot].pop_front();
    return record;
}
