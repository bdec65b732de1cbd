#include "outside/server/GameServer.h"

#include "games/blackjack/BjSeatRecord.h"
#include "games/blackjack/BjTableState.h"
#include "outside/server/FrameReader.h"
#include "outside/server/TableDesk.h"
#include "tests/server/BooksFixture.h"
#include "tests/server/HallTableFixture.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
std::optional<GameServer::Options> Parse(std::vector<const char*> arguments)
{
    std::string error;
    return GameServer::Parse(arguments, error);
}

TEST(GameServerTest, TheCommandLineIsTheServersOrTheAudits)
{
    const auto served =
        Parse({"--port", "24701", "--data", "d", "--turn-seconds", "5", "--seed", "9"});
    ASSERT_TRUE(served);
    EXPECT_EQ(served->port, 24701);
    EXPECT_EQ(served->turnSeconds, 5u);
    EXPECT_EQ(served->seed, 9u);
    EXPECT_FALSE(served->audit);
    const auto audit = Parse({"--audit", "--data", "d"});
    ASSERT_TRUE(audit);
    EXPECT_TRUE(audit->audit);

    const std::vector<std::vector<const char*>> refused = {
        {"--data", "d"},                     // no port
        {"--port", "24701"},                 // no data
        {"--port", "0", "--data", "d"},      // no such port
        {"--port", "70000", "--data", "d"},  // out of range
        {"--port", "24701x", "--data", "d"}, // not a number
        {"--port", "24701", "--data", "d", "--turn-seconds", "0"},
        {"--port", "24701", "--data", "d", "--seed"},        // a value missing
        {"--port", "24701", "--data", "d", "--colour", "1"}, // unknown
    };
    for (const auto& arguments : refused)
        EXPECT_FALSE(Parse(arguments)) << arguments[0] << " " << arguments[1];
}

class ServerAuditTest : public BooksFixture
{
protected:
    int Audit()
    {
        std::FILE* out = std::tmpfile();
        const int code = GameServer::Audit(folder.Path().string(), out);
        std::fclose(out);
        return code;
    }
};

// The audit reads the books a running server keeps, refunding nothing, and refuses a damaged or
// foreign file with an exit code of its own.
TEST_F(ServerAuditTest, BalancedBooksPassAndDamagedOnesAreRefused)
{
    ASSERT_EQ(books.ClientWrite("Ann", 5000), Accounts::WriteResult::Granted);
    const int64_t round = books.BeginRound();
    ASSERT_TRUE(books.Escrow(round, "Ann", 2500));
    EXPECT_EQ(Audit(), 0);
    EXPECT_EQ(books.Check().escrow, 2500) << "an audit refunds nothing";
    books.Close();

    {
        std::fstream file(folder.Path() / "accounts.db",
                          std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(0);
        file << "this is no database header";
    }
    EXPECT_EQ(Audit(), 2);
    std::filesystem::remove(folder.Path() / "accounts.db");
    std::filesystem::remove(folder.Path() / "accounts.db-wal");
    std::filesystem::remove(folder.Path() / "accounts.db-shm");
    EXPECT_EQ(Audit(), 2) << "no books at all";
}

// One server per set of books: a second one on the same folder refuses to start, while the audit
// still reads them and the first plays on; once the first has gone, the books are free again.
TEST_F(ServerAuditTest, ASecondServerOnTheSameBooksRefusesToStart)
{
    books.Close();
    GameServer::Options options;
    options.data = folder.Path().string();
    options.port = 0;
    std::string error;
    {
        GameServer first(options);
        ASSERT_TRUE(first.Start(error)) << error;
        ASSERT_EQ(first.Books().ClientWrite("Ann", 5000), Accounts::WriteResult::Granted);
        BooksLock held;
        EXPECT_FALSE(held.Take(options.data, error));
        GameServer second(options);
        EXPECT_FALSE(second.Start(error));
        EXPECT_NE(error.find("another server"), std::string::npos) << error;
        EXPECT_FALSE(second.Books().IsOpen()) << "the books are not opened without the lock";
        EXPECT_EQ(Audit(), 0);
        first.Step(1);
        EXPECT_EQ(first.Books().Balance("Ann"), 500000) << "the first plays on";
    }
    GameServer next(options);
    EXPECT_TRUE(next.Start(error)) << error;
}

// The bank as user data: read in whole dollars, opened by the grant, never set by the client.
TEST_F(ServerAuditTest, TheBankIsTheUserDataOfItsOneKey)
{
    ServerHall hall;
    hall.SetBooks(&books);
    const auto client = hall.Connect();
    ASSERT_TRUE(
        hall.Receive(client, ServerHall::kHello, ServerHall::HelloPayload("Ann", "Blackjack $25")));
    hall.TakeOutput(client);
    const auto answer = [&](uint8_t type, std::vector<uint8_t> payload)
    {
        EXPECT_TRUE(hall.Receive(client, type, payload));
        FrameReader reader;
        reader.Feed(hall.TakeOutput(client));
        FrameReader::Frame frame;
        EXPECT_TRUE(reader.Next(frame));
        return std::string(frame.payload.begin(), frame.payload.end());
    };
    const auto get = [&](const std::string& key)
    {
        std::vector<uint8_t> payload(key.begin(), key.end());
        payload.push_back(0);
        return answer(ServerHall::kGetData, payload);
    };
    const auto status = [](int32_t value, const std::string& text)
    {
        std::string bytes(4, '\0');
        for (int i = 0; i < 4; ++i)
            bytes[i] = static_cast<char>(static_cast<uint32_t>(value) >> (8 * i));
        return bytes + text;
    };
    const std::string saved(1, '\1');
    const std::string refused(1, '\0');

    EXPECT_EQ(get(ServerHall::kBankKey), status(ServerHall::kNoAccount, ""));
    EXPECT_EQ(answer(ServerHall::kSetData, ServerHall::BankWritePayload("4000")), refused);
    EXPECT_EQ(answer(ServerHall::kSetData, ServerHall::BankWritePayload("5000")), saved);
    EXPECT_EQ(get(ServerHall::kBankKey), status(4, "5000"));
    for (const char* text : {"9000", "-5000", "5000 ", "", "99999999999999999999"})
        EXPECT_EQ(answer(ServerHall::kSetData, ServerHall::BankWritePayload(text)), refused)
            << text;
    EXPECT_EQ(answer(ServerHall::kSetData, ServerHall::BankWritePayload("5000")), saved)
        << "the server's own figure stands";
    EXPECT_EQ(get("someotherkey"), status(ServerHall::kNoData, ""));
    EXPECT_EQ(books.Balance("Ann"), 500000);
    EXPECT_EQ(books.RefusedWrites(), 3) << "a write unreadable as a number never reaches the books";
}
} // namespace

// The server deals the game its table's name names: a poker table answers a seat record with a
// whole poker table, and a blackjack table with its own.
TEST(GameServerTest, TheTablesNameChoosesItsDealer)
{
    struct Case
    {
        const char* table;
        uint8_t code;
        size_t seatSize;
        size_t stateSize;
    };
    constexpr Case kCases[] = {
        {"5-Card Draw $100", 11, 80, 720},
        {"5-Card Draw Lowball $2500", 23, 80, 720},
        {"Texas Hold'em $500", 42, 80, 720},
        {"Blackjack $25", 50, BjSeatRecord::kSize, BjTableState::kSize},
    };
    for (const Case& c : kCases)
    {
        GameServer server(GameServer::Options{});
        ServerHall& hall = server.Hall();
        const auto client = hall.Connect();
        ASSERT_TRUE(
            hall.Receive(client, ServerHall::kHello, ServerHall::HelloPayload("Ann", c.table)));
        hall.TakeOutput(client);
        std::vector<uint8_t> seat(c.seatSize);
        seat[1] = 20;
        hall.Receive(client, ServerHall::kRecord, TableDesk::Record(c.code, 64, seat));
        FrameReader reader;
        reader.Feed(hall.TakeOutput(client));
        FrameReader::Frame frame;
        bool heardState = false;
        while (reader.Next(frame))
            if (frame.type == ServerHall::kRecord && frame.payload.size() > 6 &&
                frame.payload[5] == 80)
                heardState = frame.payload[4] == c.code && frame.payload.size() == 6 + c.stateSize;
        EXPECT_TRUE(heardState) << c.table;
    }
}

namespace
{
// The cards of the first pai gow deal a server seeded with 7 makes on the books of a folder, to a
// player who bets whatever the table asks of him at the least.
// A name the books have not seen signs in without a token.
std::vector<uint8_t> FirstPaigowDeal(const std::string& folder, const std::string& user)
{
    constexpr uint8_t kCode = 81;
    GameServer::Options options;
    options.data = folder;
    options.port = 0;
    options.seed = 7;
    GameServer server(options);
    std::string error;
    EXPECT_TRUE(server.Start(error)) << error;
    ServerHall& hall = server.Hall();
    const auto client = hall.Connect();
    hall.Receive(client, ServerHall::kHello, ServerHall::HelloPayload(user, "Pai Gow $100"));
    hall.Receive(client, ServerHall::kSetData, ServerHall::BankWritePayload("5000"));
    std::vector<uint8_t> seat(52);
    seat[1] = 20;
    hall.Receive(client, ServerHall::kRecord, TableDesk::Record(kCode, 64, seat));
    std::vector<uint8_t> bet(52);
    bet[0] = 2;
    bet[4] = 100; // the $100 table's least bet
    for (uint64_t now = 1; now < 5; ++now)
    {
        server.Step(now);
        for (const test_support::Heard& heard : test_support::HeardBy(hall, client))
        {
            if (heard.kind != 81 || heard.data.size() < 16 + 35)
                continue;
            if (heard.data[0] == 1)
                hall.Receive(client, ServerHall::kRecord, TableDesk::Record(kCode, 66, bet));
            if (heard.data[0] == 3)
                return {heard.data.begin() + 16, heard.data.begin() + 16 + 35};
        }
    }
    ADD_FAILURE() << "no deal";
    return {};
}
} // namespace

// A server restarted with the same seed on books that have played must not deal the cards it
// dealt before the restart, or whoever watched them would know what is coming; fresh books still
// deal as the seed says, so that a run can be repeated.
TEST(GameServerTest, ARestartOnPlayedBooksDoesNotDealTheSameCardsAgain)
{
    test_support::TemporaryFolder played;
    test_support::TemporaryFolder fresh;
    const std::vector<uint8_t> first = FirstPaigowDeal(played.Path().string(), "Ann");
    const std::vector<uint8_t> restarted = FirstPaigowDeal(played.Path().string(), "Bob");
    ASSERT_EQ(first.size(), 35u);
    EXPECT_NE(restarted, first);
    EXPECT_EQ(FirstPaigowDeal(fresh.Path().string(), "Ann"), first);
}

TEST(GameServerTest, TheLimitsTheTablesAndTheResetAreSettingsOfTheirOwn)
{
    const auto served =
        Parse({"--port", "24701", "--data", "d", "--tables", "t.txt", "--max-connections", "2000",
               "--hello-seconds", "2", "--ping-seconds", "90"});
    ASSERT_TRUE(served);
    EXPECT_EQ(served->tables, "t.txt");
    EXPECT_EQ(served->limits.connections, 2000u);
    EXPECT_EQ(served->limits.helloMs, 2000u);
    EXPECT_EQ(served->limits.silentMs, 90000u);
    const auto defaults = Parse({"--port", "24701", "--data", "d"});
    EXPECT_EQ(defaults->limits.connections, 256u);
    EXPECT_EQ(defaults->limits.helloMs, 5000u);
    EXPECT_EQ(defaults->limits.silentMs, 60000u);
    const auto reset = Parse({"--reset-user", "Ann", "--data", "d"});
    ASSERT_TRUE(reset) << "no port needed";
    EXPECT_EQ(reset->resetUser, "Ann");
    for (const auto& arguments : std::vector<std::vector<const char*>>{
             {"--port", "1", "--data", "d", "--max-connections", "0"},
             {"--port", "1", "--data", "d", "--hello-seconds", "0"},
             {"--port", "1", "--data", "d", "--ping-seconds", "1x"},
             {"--port", "1", "--data", "d", "--ping-seconds", "99999999"},
             {"--reset-user", "", "--data", "d"}})
        EXPECT_FALSE(Parse(arguments)) << arguments[0] << " " << arguments[arguments.size() - 1];
}

// The operator's reset forgets a name's token, but never behind the back of a server that holds
// the books and would go on trusting the old one.
TEST(GameServerTest, AResetIsRefusedWhileAServerHoldsTheFolderAndWorksOnceItHasStopped)
{
    test_support::TemporaryFolder folder;
    const std::string data = folder.Path().string();
    const auto reset = [&data](const char* user)
    {
        std::FILE* out = std::tmpfile();
        const int code = GameServer::ResetUser(data, user, out);
        std::fclose(out);
        return code;
    };
    const auto signIn = [](GameServer& server)
    {
        ServerHall& hall = server.Hall();
        const auto client = hall.Connect();
        hall.Receive(client, ServerHall::kHello, ServerHall::HelloPayload("Ann", "Craps $25"));
        FrameReader reader;
        reader.Feed(hall.TakeOutput(client));
        FrameReader::Frame frame;
        return reader.Next(frame) ? frame.type : 0;
    };
    GameServer::Options options;
    options.data = data;
    options.port = 0;
    {
        GameServer server(options);
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        EXPECT_EQ(signIn(server), ServerHall::kToken);
        EXPECT_EQ(reset("Ann"), 2) << "refused while the server runs";
    }
    {
        GameServer server(options);
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        EXPECT_EQ(signIn(server), ServerHall::kRefused) << "the name outlives the restart";
    }
    EXPECT_EQ(reset("Ann"), 0);
    EXPECT_EQ(reset("Ann"), 1) << "nothing left to reset";
    GameServer server(options);
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    EXPECT_EQ(signIn(server), ServerHall::kToken) << "registered anew";
}
