#pragma once

#include "outside/network/TokenStore.h"
#include "outside/server/FrameReader.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The network library's way to the game server: one socket, read and written without ever
// blocking, the server's frames kept by the slot they come from. It signs in with the user's
// token from the configuration folder, keeps the token a first sign-in is given, and answers the
// server's pings. A lost server is reported once; the link then tries again each second for
// thirty seconds. A refusal is final: the same sign-in would be refused again. It is a class of
// its own, so that one process can hold many sessions.
class LoopbackLink
{
public:
    static constexpr int32_t kSlots = 9;
    static constexpr uint64_t kRetryMs = 1000;
    static constexpr uint64_t kRetryForMs = 30000;
    static constexpr uint8_t kVersion = 1;

    enum class Purpose
    {
        Sit,    // to be seated and play
        SignIn, // only to learn whether the server takes this user at that table
    };

    // `configFolder` holds the tokens (outside/network/TokenStore); empty keeps none.
    LoopbackLink(std::string host, uint16_t port, std::string user, std::string table,
                 std::string configFolder, Purpose purpose = Purpose::Sit);
    ~LoopbackLink();
    LoopbackLink(const LoopbackLink&) = delete;
    LoopbackLink& operator=(const LoopbackLink&) = delete;

    // Connects or reconnects when it is time, sends what waits and reads what has arrived.
    void Poll(uint64_t nowMs);
    // One wire record for the server.
    void Send(std::span<const uint8_t> record);
    // One frame of another type for the server (outside/server/ServerHall's frame types).
    void SendFrame(uint8_t type, std::span<const uint8_t> payload);
    // 1 seated, 0 not yet; -1 once when the server is lost, and for good once the retries end.
    int32_t ConnectStatus();
    int32_t OwnSlot() const { return ownSlot; }
    const std::string& Name(int32_t slot) const;
    // The next record from a slot (a player 0-7, the server 8), null when none waits.
    const std::vector<uint8_t>* Peek(int32_t slot) const;
    std::vector<uint8_t> Take(int32_t slot);
    // Bytes of the server's stream as they came; false once it is broken.
    bool Feed(std::span<const uint8_t> bytes);
    bool IsSeated() const { return link == Link::Seated; }
    bool IsGivenUp() const { return link == Link::GivenUp; }
    // The server's last refusal, empty when none came.
    const std::string& Refusal() const { return refusal; }
    // A sign-in the server took.
    bool IsSignedIn() const { return signedIn; }

    // The player's data kept by the server under a key; the answer comes later, one per question.
    struct UserData
    {
        // The data's length; negative when there is none: -1 no account, -2 no such data.
        int32_t status = -2;
        std::string text;
    };
    void AskUserData(const std::string& key);
    std::optional<UserData> TakeUserData();
    void SaveUserData(const std::string& key, std::string_view text);
    // The data of writes the server would not take, oldest first, and taken.
    std::deque<std::string> TakeRefused() { return std::exchange(refused, {}); }

    // Seats taken by others after this session sat, oldest first; -1 when none waits.
    int32_t PeekJoined() const { return joined.empty() ? -1 : joined.front(); }
    int32_t TakeJoined();
    // Others already sat at the table when this session was seated.
    bool JoinedRunningGame() const { return joinedRunning; }

private:
    enum class Link
    {
        Idle,
        Connecting,
        Seated,
        Lost,
        GivenUp
    };

    void Connect(uint64_t nowMs);
    bool FinishConnect();
    void Hello();
    bool Flush();
    bool Read();
    void Handle(const FrameReader::Frame& frame);
    void Seat(std::span<const uint8_t> payload);
    void ReadUserData(std::span<const uint8_t> payload);
    void Lose(uint64_t nowMs);
    void Keep(std::span<const uint8_t> token);
    void Put(uint8_t type, std::span<const uint8_t> payload);
    std::string ServerKey() const;

    std::string host;
    uint16_t port;
    std::string user;
    std::string table;
    TokenStore tokens;
    Purpose purpose;
    bool signedIn = false;
    int socket = -1;
    Link link = Link::Idle;
    bool retrying = false;
    bool lossToReport = false;
    uint64_t lostAt = 0;
    uint64_t nextTry = 0;
    FrameReader reader;
    std::vector<uint8_t> unsent;
    int32_t ownSlot = -1;
    std::array<std::string, 8> names;
    std::array<std::deque<std::vector<uint8_t>>, kSlots> waiting;
    std::string refusal;
    std::optional<UserData> userData;
    std::deque<std::string> unanswered;
    std::deque<std::string> refused;
    std::deque<int32_t> joined;
    bool seatedHere = false;
    bool joinedRunning = false;
};
