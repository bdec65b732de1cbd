/*
 * Runs LoopbackLink clients against a ServerListener and its ServerHall on the test's own thread,
 * so the exchange moves on when a test polls it. Until drives both ends: a pass polls the server,
 * moves `now`, polls the links it was given and then tries the condition. A link left out of that
 * list stands for a program that has stopped reading. SignedLinkTest keeps this machinery but adds
 * identities to the hall and lets the listener read the same `now`, so that a minute's silence
 * passes in well under a second.
 */
#include "outside/network/LoopbackLink.h"

#include "outside/server/Identities.h"
#include "outside/server/ServerListener.h"
#include "tests/support/HeadlessFixture.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

// Sessions of the network library and the game server in one process, on the loopback address;
// the links' clock is the test's.
namespace
{
class LoopbackLinkTest : public testing::Test
{
protected:
    void SetUp() override { StartServer(0); }

    // Port 0 lets the system choose a free port, which Link then reads from the listener; a
    // restart passes the old number so that an existing link finds the server again. The old
    // listener must be gone before this call, because the hall it was built on is replaced first.
    void StartServer(uint16_t port)
    {
        hall = std::make_unique<ServerHall>();
        listener = std::make_unique<ServerListener>(*hall);
        ASSERT_TRUE(listener->Listen(port));
    }

    std::unique_ptr<LoopbackLink> Link(const char* user)
    {
        return std::make_unique<LoopbackLink>("127.0.0.1", listener->Port(), user, "Blackjack $100",
                                              "");
    }

    // Polls the server and the links, the clock moving `step` ms a pass, until `done`; at most
    // two seconds of real time.
    bool Until(const std::function<bool()>& done, std::vector<LoopbackLink*> links,
               uint64_t step = 10)
    {
        // 400 passes of 5 ms make the two seconds. The links' clock covers 400 times `step`
        // meanwhile: 4 seconds at the default 10, 400 seconds at 1000.
        for (int32_t pass = 0; pass < 400; ++pass)
        {
            // A test that resets the listener still polls its links here, which is how they come
            // to notice the loss.
            if (listener)
                listener->Poll();
            now += step;
            for (LoopbackLink* link : links)
                link->Poll(now);
            // The condition is called once a pass, after the links were polled, so it may read a
            // status that is reported a single time.
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    std::unique_ptr<ServerHall> hall;
    std::unique_ptr<ServerListener> listener;
    uint64_t now = 0;
};

TEST_F(LoopbackLinkTest, TwoSessionsAreSeatedTogetherAndOnesChatReachesTheOther)
{
    auto ann = Link("Ann");
    auto bob = Link("Bob");
    ASSERT_TRUE(Until([&] { return ann->ConnectStatus() == 1 && bob->ConnectStatus() == 1; },
                      {ann.get(), bob.get()}));
    EXPECT_NE(ann->OwnSlot(), bob->OwnSlot());
    ASSERT_TRUE(Until([&] { return ann->Name(bob->OwnSlot()) == "Bob"; }, {ann.get(), bob.get()}));

    // Bob must receive these bytes unchanged, the terminating zero included.
    const std::vector<uint8_t> chat = {3, 0, 0, 51, 128, 'h', 'i', 0};
    ann->Send(chat);
    ASSERT_TRUE(
        Until([&] { return bob->Peek(ann->OwnSlot()) != nullptr; }, {ann.get(), bob.get()}));
    EXPECT_EQ(bob->Take(ann->OwnSlot()), chat);
    EXPECT_EQ(ann->Peek(ann->OwnSlot()), nullptr) << "not back to the sender";
}

TEST_F(LoopbackLinkTest, ALostServerIsReportedOnceAndTheLinkSitsAgainWhenItReturns)
{
    auto ann = Link("Ann");
    ASSERT_TRUE(Until([&] { return ann->ConnectStatus() == 1; }, {ann.get()}));
    // Read before the listener goes: the link keeps the port it was built with, so the new server
    // has to listen on the same one.
    const uint16_t port = listener->Port();
    listener.reset();
    std::vector<int32_t> statuses;
    ASSERT_TRUE(Until(
        [&]
        {
            // One reading is stored and then tested, since the -1 does not come back on the next
            // reading.
            statuses.push_back(ann->ConnectStatus());
            return statuses.back() == -1;
        },
        {ann.get()}));
    for (int32_t pass = 0; pass < 5; ++pass)
    {
        ann->Poll(now += 300);
        EXPECT_EQ(ann->ConnectStatus(), 0) << "reported once, then waiting";
    }
    StartServer(port);
    // Steps of 200 ms carry the link through its waits between attempts in fewer real passes.
    EXPECT_TRUE(Until([&] { return ann->ConnectStatus() == 1; }, {ann.get()}, 200));
}

TEST_F(LoopbackLinkTest, AServerAbsentForThirtySecondsIsGivenUp)
{
    const uint16_t port = listener->Port();
    listener.reset();
    // This link is polled on a clock of its own that starts at 0, without Until and without
    // sleeping.
    LoopbackLink link("127.0.0.1", port, "Ann", "Blackjack $100", "");
    int32_t reports = 0;
    // Two retry intervals beyond the limit leave room for the last attempt to end before the loop
    // does.
    for (uint64_t ms = 0; ms <= LoopbackLink::kRetryForMs + 2 * LoopbackLink::kRetryMs; ms += 250)
    {
        link.Poll(ms);
        reports += link.ConnectStatus() == -1;
    }
    EXPECT_EQ(link.ConnectStatus(), -1) << "given up";
    // One -1 could be a passing report that falls back to 0, as after a lost server; a link that
    // has given up goes on answering -1.
    EXPECT_GE(reports, 2);
}

// Sessions at a server that knows who is who, each copy of the program with its own
// configuration folder, on a clock the test moves for the server as well.
class SignedLinkTest : public LoopbackLinkTest
{
protected:
    // Replaces the base set-up instead of extending it: the hall must know the identities before
    // the listener takes its first client.
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(names.Open(books.Path().string(), error)) << error;
        hall = std::make_unique<ServerHall>();
        hall->SetIdentities(&names);
        listener = std::make_unique<ServerListener>(*hall, [this] { return now; });
        ASSERT_TRUE(listener->Listen(0));
    }

    // The configuration folder tells the copies apart: two links with the same user and folder
    // share a token, while the same user with another folder has none to show.
    std::unique_ptr<LoopbackLink> Copy(const char* user,
                                       const test_support::TemporaryFolder& config)
    {
        return std::make_unique<LoopbackLink>("127.0.0.1", listener->Port(), user, "Blackjack $100",
                                              config.Path().string());
    }

    test_support::TemporaryFolder books;
    test_support::TemporaryFolder own;
    test_support::TemporaryFolder other;
    Identities names;
};

TEST_F(SignedLinkTest, OnlyTheCopyHoldingTheNamesTokenSitsAndItTakesOverTheOldSession)
{
    auto ann = Copy("Ann", own);
    ASSERT_TRUE(Until([&] { return ann->ConnectStatus() == 1; }, {ann.get()}));
    const TokenStore store(own.Path().string());
    // Tokens are filed under host:port and user name, so the key needs the port the system chose.
    const std::string server = "127.0.0.1:" + std::to_string(listener->Port());
    EXPECT_TRUE(store.Load(server, "Ann")) << "the first sign-in's token is kept";

    auto impostor = Copy("Ann", other);
    ASSERT_TRUE(Until([&] { return !impostor->Refusal().empty(); }, {ann.get(), impostor.get()}));
    EXPECT_NE(impostor->Refusal().find("token"), std::string::npos) << impostor->Refusal();
    EXPECT_EQ(impostor->ConnectStatus(), -1);
    // Three whole retry intervals give a link that still meant to try again the time to do so.
    for (int32_t pass = 0; pass < 3; ++pass)
        impostor->Poll(now += LoopbackLink::kRetryMs);
    EXPECT_TRUE(impostor->IsGivenUp()) << "a refused sign-in is not tried again";
    EXPECT_EQ(ann->ConnectStatus(), 1) << "the owner keeps his seat";

    // The same player's program started again while the old one hangs: the new one sits.
    auto again = Copy("Ann", own);
    // Both halves are awaited because the new copy's seat and the old copy's refusal may arrive in
    // different passes.
    ASSERT_TRUE(Until([&] { return again->ConnectStatus() == 1 && !ann->Refusal().empty(); },
                      {ann.get(), again.get()}));
    EXPECT_EQ(ann->ConnectStatus(), -1);
    const std::vector<ServerHall::ClientId> seats = hall->SeatsAt(0);
    // SeatsAt also lists the empty seats, as id 0, so the taken ones are counted rather than the
    // list's size.
    EXPECT_EQ(
        std::count_if(seats.begin(), seats.end(), [](ServerHall::ClientId id) { return id != 0; }),
        1)
        << "one seat for one name";
}

TEST_F(SignedLinkTest, ALinkAnswersThePingsWhileAFrozenCopyIsDroppedAfterAMinute)
{
    auto ann = Copy("Ann", own);
    auto bob = Copy("Bob", other);
    ASSERT_TRUE(Until([&] { return ann->Name(bob->OwnSlot()) == "Bob" && bob->IsSeated(); },
                      {ann.get(), bob.get()}));
    // Bob's program stops reading; Ann's reads each second.
    ASSERT_TRUE(Until([&] { return ann->Name(bob->OwnSlot()).empty(); }, {ann.get()}, 1000));
    EXPECT_GE(now, 60000u);
    EXPECT_EQ(ann->ConnectStatus(), 1);
    EXPECT_TRUE(hall->SeatOf(1)) << "Ann still sits";
}
} // namespace
