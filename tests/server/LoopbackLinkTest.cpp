#include "outside/network/LoopbackLink.h"

#include "outside/server/ServerListener.h"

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
        for (int32_t pass = 0; pass < 400; ++pass)
        {
            if (listener)
                listener->Poll();
            now += step;
            for (LoopbackLink* link : links)
                link->Poll(now);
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
    const uint16_t port = listener->Port();
    listener.reset();
    std::vector<int32_t> statuses;
    ASSERT_TRUE(Until(
        [&]
        {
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
    EXPECT_TRUE(Until([&] { return ann->ConnectStatus() == 1; }, {ann.get()}, 200));
}

TEST_F(LoopbackLinkTest, AServerAbsentForThirtySecondsIsGivenUp)
{
    const uint16_t port = listener->Port();
    listener.reset();
    LoopbackLink link("127.0.0.1", port, "Ann", "Blackjack $100", "");
    int32_t reports = 0;
    for (uint64_t ms = 0; ms <= LoopbackLink::kRetryForMs + 2 * LoopbackLink::kRetryMs; ms += 250)
    {
        link.Poll(ms);
        reports += link.ConnectStatus() == -1;
    }
    EXPECT_EQ(link.ConnectStatus(), -1) << "given up";
    EXPECT_GE(reports, 2);
}
} // namespace
