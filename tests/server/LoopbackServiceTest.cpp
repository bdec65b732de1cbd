/*
 * Calls LoopbackService as a game would: offer a filter through GameAttempted, read ConnectStatus
 * until it gives 1, then ask for names, user data and records. The tests have no poll to call on
 * the service; they repeat its ordinary calls while TinyGameServer answers from its own thread, so
 * effects on either side are awaited with Until. The last test needs no server and checks how a
 * server setting splits into host and port.
 */
#include "outside/network/LoopbackService.h"

#include "tests/support/TinyGameServer.h"

#include <chrono>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <thread>

// The network library's loopback mode against a server of the test's own on its own thread.
namespace
{
using test_support::TinyGameServer;

// A filter answers nonzero to take a table. Nine characters are compared, so "Blackjack $100"
// passes whatever its stake.
int32_t AcceptsBlackjack(const char* name)
{
    return std::strncmp(name, "Blackjack", 9) == 0;
}

int32_t AcceptsNothing(const char*)
{
    return 0;
}

class LoopbackServiceTest : public testing::Test
{
protected:
    std::unique_ptr<LoopbackService> Service(const char* user)
    {
        // Each reading of the clock moves it on, so that a wait is over after a few real passes.
        return std::make_unique<LoopbackService>("127.0.0.1", server.Port(), user, "Blackjack $100",
                                                 "", "", [this] { return now += 50; });
    }

    // Nothing is polled here: `done` itself has to call the service or look at the server.
    static bool Until(const std::function<bool()>& done)
    {
        for (int32_t pass = 0; pass < 400; ++pass)
        {
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    // Waits for exactly 1; a 2, which announces a new player, does not count as seated.
    static bool Seated(LoopbackService& service)
    {
        return Until([&] { return service.ConnectStatus() == 1; });
    }

    std::unique_ptr<TinyGameServer> owned = std::make_unique<TinyGameServer>();
    // Dangles once `owned` is reset, so a test that stops the server must take what it needs, such
    // as the port, beforehand.
    TinyGameServer& server = *owned;
    uint64_t now = 0;
};

TEST_F(LoopbackServiceTest, ItSitsOnlyOnceTheGamesFilterTakesTheTable)
{
    auto ann = Service("Ann");
    EXPECT_EQ(ann->ConnectStatus(), 0);
    ann->GameAttempted(AcceptsNothing);
    // Real time for the server's thread to answer, had a table been asked for; without it the 0
    // below would prove little.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(ann->ConnectStatus(), 0) << "refused by the filter: no table asked for";

    ann->GameAttempted(AcceptsBlackjack);
    ASSERT_TRUE(Seated(*ann));
    char option[kGameOptionSize] = "stale";
    ann->GameOption("game", option);
    EXPECT_STREQ(option, "Blackjack $100");
    // The buffer still holds the table's name, so this shows that an unknown option clears it
    // rather than leaving it alone.
    ann->GameOption("other", option);
    EXPECT_STREQ(option, "");
    char name[kPlayerNameSize];
    EXPECT_EQ(ann->OwnSeat(), 0);
    EXPECT_EQ(ann->PlayerName(name, 0), 1);
    EXPECT_STREQ(name, "Ann");
    EXPECT_EQ(ann->PlayerCount(), 1);
    EXPECT_EQ(ann->WasRunning(), 0);
    EXPECT_EQ(ann->PlayerStatus(1), -1);
}

TEST_F(LoopbackServiceTest, APlayerWhoSitsLaterIsAnnouncedOnceBySeat)
{
    auto ann = Service("Ann");
    ann->GameAttempted(AcceptsBlackjack);
    // Ann has to be seated before Bob asks, or the seat numbers 0 and 1 expected below would
    // depend on timing.
    ASSERT_TRUE(Seated(*ann));
    auto bob = Service("Bob");
    bob->GameAttempted(AcceptsBlackjack);
    ASSERT_TRUE(Seated(*bob));
    EXPECT_EQ(bob->WasRunning(), 1) << "Ann's game was running";
    EXPECT_EQ(bob->OwnSeat(), 1);

    ASSERT_TRUE(Until([&] { return ann->ConnectStatus() == 2; }));
    // The seat is handed out once; the next call gives -1 and the status falls back from 2 to 1.
    EXPECT_EQ(ann->NewPlayerIndex(), 1);
    EXPECT_EQ(ann->NewPlayerIndex(), -1);
    EXPECT_EQ(ann->ConnectStatus(), 1);
    EXPECT_EQ(ann->PlayerStatus(1), 1);
}

TEST_F(LoopbackServiceTest, UserDataIsWaitedForAndWritesReachTheServer)
{
    server.SetData("dravocasinobank", "1234");
    server.SetData("emptied", "");
    auto ann = Service("Ann");
    char buffer[30];
    // The answer is a length when there is a value, 0 for not yet, -1 for no value and -2 before a
    // table is joined.
    EXPECT_EQ(ann->UserData(buffer, sizeof buffer, "dravocasinobank"), -2) << "no table yet";
    ann->GameAttempted(AcceptsBlackjack);
    ASSERT_TRUE(Seated(*ann));

    struct Case
    {
        const char* key;
        int32_t size;
        int32_t answer;
        const char* text;
    };
    constexpr Case kCases[] = {
        {"dravocasinobank", 30, 4, "1234"},
        {"dravocasinobank", 2, 2, "12"},
        {"nosuchkey", 30, -1, ""},
        {"emptied", 30, -1, ""},
    };
    for (const Case& c : kCases)
    {
        // Without the clearing, "12" written over the previous case's "1234" could still read as
        // "1234".
        std::memset(buffer, 0, sizeof buffer);
        EXPECT_EQ(ann->UserData(buffer, c.size, c.key), c.answer) << c.key << " " << c.size;
        EXPECT_STREQ(buffer, c.text);
    }

    const char written[] = "950xx";
    // Length 3 cuts "950xx" to "950", which is why the later read answers 3.
    ann->SaveUserData(written, 3, "dravocasinobank");
    ASSERT_TRUE(Until([&] { return server.Data()["dravocasinobank"] == "950"; }));

    server.silent = true;
    // The value was read before, yet the answer is 0: an earlier reply does not stand in for the
    // server's. The wait ends because the service's own clock readings move the time on.
    EXPECT_EQ(ann->UserData(buffer, sizeof buffer, "dravocasinobank"), 0)
        << "a server that does not answer in time gives not yet";
    server.silent = false;
    EXPECT_EQ(ann->UserData(buffer, sizeof buffer, "dravocasinobank"), 3)
        << "and it is asked again once it speaks";
}

TEST_F(LoopbackServiceTest, AfterALostServerTheClosedGameSitsAgainWhenTheServerIsBack)
{
    auto ann = Service("Ann");
    ann->GameAttempted(AcceptsBlackjack);
    ASSERT_TRUE(Seated(*ann));
    const uint16_t port = server.Port();
    owned.reset();
    ASSERT_TRUE(Until([&] { return ann->ConnectStatus() == -1; })) << "reported";
    // The game leaves the table for the waiting room, which asks for a table again.
    ann->CloseGame();
    ann->GameAttempted(AcceptsBlackjack);
    EXPECT_EQ(ann->ConnectStatus(), 0) << "once only, then waiting";
    char buffer[30];
    EXPECT_EQ(ann->UserData(buffer, sizeof buffer, "dravocasinobank"), 0) << "not yet";

    // Listens on the old port, the one the service was built with. Reading ConnectStatus in the
    // loop below is enough to bring it back to a table.
    TinyGameServer back(port);
    back.SetData("dravocasinobank", "77");
    EXPECT_TRUE(Until([&] { return ann->ConnectStatus() == 1; }));
    EXPECT_EQ(ann->UserData(buffer, sizeof buffer, "dravocasinobank"), 2);
}

TEST_F(LoopbackServiceTest, RecordsAreHandedOutBySlotWithTheirLengths)
{
    auto ann = Service("Ann");
    ann->GameAttempted(AcceptsBlackjack);
    ASSERT_TRUE(Seated(*ann));
    EXPECT_EQ(ann->AnyWaiting(), -1);

    const std::vector<uint8_t> sent = {2, 0, 0, 50, 64, 7, 9};
    ann->Send(sent.data(), static_cast<int32_t>(sent.size()));
    ASSERT_TRUE(Until([&] { return server.Records().size() == 1; }));
    EXPECT_EQ(server.Records()[0], sent);

    // Three bytes are fewer than the five of a record's header, so this one must vanish. The next
    // has eight: five of header and three of data.
    server.SendToAll(8, {1, 2, 3});
    server.SendToAll(8, {3, 0, 0, 50, 81, 1, 2, 3});
    // AnyWaiting answers 0 here although the record lies in slot 8, so its answer is not the slot;
    // -1 means nothing waits.
    ASSERT_TRUE(Until([&] { return ann->AnyWaiting() == 0; }));
    int32_t dataLength = -1;
    // Peek returns the whole record's length, 8, puts the 3 bytes after the header in
    // `dataLength`, and leaves the record for Receive to remove.
    EXPECT_EQ(ann->Peek(&dataLength, 8), 8) << "the record too short for its header is dropped";
    EXPECT_EQ(dataLength, 3);
    uint8_t buffer[16] = {};
    EXPECT_EQ(ann->Receive(buffer, 8, 8), 8);
    EXPECT_EQ(buffer[4], 81);
    EXPECT_EQ(ann->Peek(&dataLength, 8), -1);
    EXPECT_EQ(ann->AnyWaiting(), -1);
}
} // namespace

namespace
{
TEST(NetworkSettingsTest, TheServerSettingNamesHostAndPortEachWithItsDefault)
{
    struct Case
    {
        const char* server;
        const char* host;
        std::optional<uint16_t> port;
    };
    // No colon means the default port 24700, but a colon with nothing usable after it gives no
    // port: empty, 0, 65536 (one past 16 bits) or trailing letters. The host is still answered in
    // those cases, an empty one as the loopback address.
    const Case kCases[] = {
        {"127.0.0.1:9000", "127.0.0.1", 9000}, {":9000", "127.0.0.1", 9000},
        {"127.0.0.2", "127.0.0.2", 24700},     {"127.0.0.1:", "127.0.0.1", std::nullopt},
        {":0", "127.0.0.1", std::nullopt},     {":65536", "127.0.0.1", std::nullopt},
        {":12ab", "127.0.0.1", std::nullopt},
    };
    for (const Case& c : kCases)
    {
        NetworkSettings settings;
        settings.server = c.server;
        EXPECT_EQ(settings.ServerHost(), c.host) << c.server;
        EXPECT_EQ(settings.ServerPort(), c.port) << c.server;
    }
}
} // namespace
