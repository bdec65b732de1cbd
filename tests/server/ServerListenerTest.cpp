/*
 * Runs a ServerListener and its ServerHall against real TCP sockets, with clients and server
 * sharing one thread. Each exchange is a client's send, some calls of Poll, then a read by the
 * client that must not block, since a blocked read would keep the test from polling. One fixture
 * leaves the listener on its own clock and waits in short sleeps; the other hands it a clock that
 * stands still until a test moves it, so that deadlines are exact. The tests look both at the
 * frames the clients get and at the hall's seats.
 */
#include "outside/server/ServerListener.h"

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

// The server's sockets on the loopback address, with plain clients in the same process.
namespace
{
class Client
{
public:
    explicit Client(uint16_t port)
    {
        socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected = connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        // Non-blocking only after connect, so that `connected` is a final result rather than an
        // attempt in progress. From here on recv returns -1 when nothing has arrived, which is
        // what ends the loop in Read.
        fcntl(socket, F_SETFL, fcntl(socket, F_GETFL, 0) | O_NONBLOCK);
    }
    ~Client() { Hang(); }

    // The descriptor is set to -1 so that the destructor, after an explicit hang-up, does not
    // close a number the system may have given to another socket since.
    void Hang()
    {
        if (socket >= 0)
            close(socket);
        socket = -1;
    }

    // MSG_NOSIGNAL makes a send to a closed connection fail with an error; without it SIGPIPE
    // would end the whole test process. A failed assertion leaves this helper only, and the
    // calling test runs on.
    void Send(uint8_t type, const std::vector<uint8_t>& payload)
    {
        const std::vector<uint8_t> frame = FrameReader::Encode(type, payload);
        ASSERT_EQ(send(socket, frame.data(), frame.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(frame.size()));
    }

    void SendRaw(const std::vector<uint8_t>& bytes)
    {
        ASSERT_EQ(send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(bytes.size()));
    }

    // The frames that have arrived.
    std::vector<FrameReader::Frame> Read()
    {
        uint8_t buffer[4096];
        ssize_t got;
        // Ends on 0, when the server has closed, and on -1, when nothing more is waiting. `reader`
        // is a member so that a frame arriving in pieces can be completed by a later call.
        while ((got = recv(socket, buffer, sizeof buffer, 0)) > 0)
            reader.Feed({buffer, static_cast<size_t>(got)});
        std::vector<FrameReader::Frame> frames;
        FrameReader::Frame frame;
        while (reader.Next(frame))
            frames.push_back(frame);
        return frames;
    }

    bool connected = false;

private:
    int socket = -1;
    FrameReader reader;
};

// The sign-in payload: a version byte, then the user and the table, each ended by a zero. "Ann"
// gives 1 + 4 + 15 = 20 bytes. The version stands first, so a test can change it through index 0.
std::vector<uint8_t> Hello(const std::string& user)
{
    std::vector<uint8_t> payload{ServerHall::kClientVersion};
    payload.insert(payload.end(), user.begin(), user.end());
    payload.push_back(0);
    const std::string table = "Blackjack $100";
    payload.insert(payload.end(), table.begin(), table.end());
    payload.push_back(0);
    return payload;
}

class ServerListenerTest : public testing::Test
{
protected:
    // Port 0 lets the system choose a free port, which the clients then ask of Port().
    void SetUp() override { ASSERT_TRUE(listener.Listen(0)); }

    // Polls until `client` has a frame of `type`; at most two seconds.
    std::vector<uint8_t> Await(Client& client, uint8_t type)
    {
        // 400 passes of 5 ms make the two seconds. Frames of other types are thrown away, and so
        // are those read in the same batch as the match, so callers have to await frames in the
        // order they arrive.
        for (int32_t pass = 0; pass < 400; ++pass)
        {
            listener.Poll();
            for (const FrameReader::Frame& frame : client.Read())
                if (frame.type == type)
                    return frame.payload;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The payload is empty after a failure, so callers use at() or check for emptiness before
        // they index it.
        ADD_FAILURE() << "no frame of type " << int{type};
        return {};
    }

    // Declared before the listener, which is built with it, and therefore destroyed after it.
    ServerHall hall;
    ServerListener listener{hall};
};

TEST_F(ServerListenerTest, TwoClientsSitAtOneTableAndTheirChatCrossesTheSockets)
{
    Client ann(listener.Port());
    Client bob(listener.Port());
    ASSERT_TRUE(ann.connected && bob.connected);
    ann.Send(ServerHall::kHello, Hello("Ann"));
    // Byte 0 is the receiver's own seat. Waiting for Ann's answer before Bob signs in is what
    // fixes the seats as 0 and 1.
    EXPECT_EQ(Await(ann, ServerHall::kSeated).at(0), 0);
    bob.Send(ServerHall::kHello, Hello("Bob"));
    EXPECT_EQ(Await(bob, ServerHall::kSeated).at(0), 1);

    const std::vector<uint8_t> chat = {3, 0, 0, 51, 128, 'h', 'i', 0};
    ann.Send(ServerHall::kRecord, chat);
    // The record reaches Bob with one byte put in front, 0 like Ann's seat: 8 bytes sent, 9
    // received.
    std::vector<uint8_t> expected{0};
    expected.insert(expected.end(), chat.begin(), chat.end());
    EXPECT_EQ(Await(bob, ServerHall::kRecord), expected);

    ann.Hang();
    // Bob's first kSeated was used up above, so this one comes from Ann's leaving. The seats
    // follow the receiver's own number, which puts seat 0 at index 1.
    const std::vector<uint8_t> seats = Await(bob, ServerHall::kSeated);
    ASSERT_FALSE(seats.empty());
    EXPECT_EQ(seats[1], 0) << "Ann's seat is empty again";
    EXPECT_EQ(listener.ClientCount(), 1u);
}

TEST_F(ServerListenerTest, ARefusedOrBrokenClientIsToldAndClosedAndLeavesItsSeat)
{
    Client newer(listener.Port());
    std::vector<uint8_t> hello = Hello("Cy");
    hello[0] = ServerHall::kClientVersion + 1;
    newer.Send(ServerHall::kHello, hello);
    EXPECT_FALSE(Await(newer, ServerHall::kRefused).empty());

    Client broken(listener.Port());
    broken.Send(ServerHall::kHello, Hello("Dee"));
    // The payload is not needed, but the wait is: Dee must hold the seat before the stream breaks,
    // or its release would prove nothing.
    Await(broken, ServerHall::kSeated);
    ASSERT_EQ(hall.SeatsAt(0).at(0) != 0, true);
    broken.SendRaw({0, 0, 0, 0, 1}); // a frame of length 0 breaks the stream
    // Both clients still hold their ends open, so the count can reach 0 only by the listener
    // closing them itself.
    for (int32_t pass = 0; pass < 400 && listener.ClientCount() > 0; ++pass)
    {
        listener.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(listener.ClientCount(), 0u);
    EXPECT_EQ(hall.SeatsAt(0).at(0), 0u) << "the seat is free again";
}

// The connections' time limits, on a clock the test moves.
class ListenerLimitsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // At most 3 connections, 5000 ms to sign in and 60000 ms of silence, as the tests below
        // count them.
        listener.SetLimits({3, 5000, 60000});
        ASSERT_TRUE(listener.Listen(0));
    }

    // Lets the listener see what the sockets did, the clock standing.
    void Settle()
    {
        // About 40 ms of real time for the loopback traffic, while `now` stays put and no deadline
        // comes nearer.
        for (int32_t pass = 0; pass < 20; ++pass)
        {
            listener.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Reads the greeting away, so later reads show newer frames. The pointer keeps a single owner,
    // as a copied Client would close the same descriptor twice.
    std::unique_ptr<Client> Seated(const std::string& user)
    {
        auto client = std::make_unique<Client>(listener.Port());
        client->Send(ServerHall::kHello, Hello(user));
        Settle();
        EXPECT_TRUE(Has(client->Read(), ServerHall::kSeated)) << user;
        return client;
    }

    static bool Has(const std::vector<FrameReader::Frame>& frames, uint8_t type)
    {
        return std::any_of(frames.begin(), frames.end(),
                           [type](const FrameReader::Frame& frame) { return frame.type == type; });
    }

    ServerHall hall;
    uint64_t now = 1000;
    // The lambda reads `now` at each call, so a test moves the listener's time by assigning to it.
    ServerListener listener{hall, [this] { return now; }};
};

TEST_F(ListenerLimitsTest, SilentSocketsNeitherOutstayTheirTimeNorKeepAPlayerOut)
{
    Client first(listener.Port());
    // Has the first socket accepted at 1000; without it all three would be accepted at 4000 and
    // share one deadline.
    Settle();
    now += 3000;
    Client second(listener.Port());
    Client third(listener.Port());
    Settle();
    EXPECT_EQ(listener.ClientCount(), 3u);
    EXPECT_EQ(listener.NextDeadline(), 1000 + 5000u) << "the oldest's time to sign in";

    // Full: the newcomer takes the place of the oldest that has not signed in.
    const auto player = Seated("Ann");
    EXPECT_EQ(listener.ClientCount(), 3u);
    EXPECT_TRUE(hall.SeatOf(1) == std::nullopt && hall.IsDropped(1)) << "the first socket went";

    // The second and third came at 4000, so their time ends at 9000: at 8999 both remain, one
    // millisecond later both go. Ann is the fourth connection, hence id 4.
    now = 4000 + 5000 - 1;
    Settle();
    EXPECT_EQ(listener.ClientCount(), 3u);
    now += 1;
    Settle();
    EXPECT_EQ(listener.ClientCount(), 1u) << "the silent ones are closed at their time";
    EXPECT_TRUE(hall.SeatOf(4)) << "the player stays";
}

TEST_F(ListenerLimitsTest, ASeatedClientIsPingedAndDroppedOnlyWhenItAnswersNothingForAMinute)
{
    const auto answering = Seated("Ann");
    const auto frozen = Seated("Bob");
    now += 15000;
    Settle();
    EXPECT_TRUE(Has(answering->Read(), ServerHall::kPing));
    EXPECT_TRUE(Has(frozen->Read(), ServerHall::kPing));
    for (int32_t quarter = 0; quarter < 4; ++quarter)
    {
        answering->Send(ServerHall::kPong, {});
        // The pong must be taken in before the clock moves. At the end, 76000, the last one is
        // 15000 old, while Bob has sent nothing since 1000, longer than the limit of 60000.
        Settle();
        now += 15000;
        Settle();
        answering->Read();
    }
    EXPECT_EQ(listener.ClientCount(), 1u) << "the frozen one is gone after a minute";
    EXPECT_TRUE(hall.SeatOf(1)) << "the one answering its pings keeps its seat";
    EXPECT_FALSE(hall.SeatOf(2));
}
} // namespace
