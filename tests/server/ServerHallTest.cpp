/*
 * Drives a ServerHall in memory, with no sockets: connections are made with Connect, frames go in
 * through Receive, and what the hall queued for a client is read back with TakeOutput. The tests
 * cover seating, refusals, chat relay, ejects, slow readers, name tokens and the freeing of empty
 * tables. Output piles up per client until it is taken, so a test drains earlier frames before it
 * counts the ones an action causes. Time moves only when a test calls Tick.
 */
#include "outside/server/ServerHall.h"

#include "outside/server/FrameReader.h"
#include "outside/server/Identities.h"
#include "tests/support/HeadlessFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
using Id = ServerHall::ClientId;

// Builds the sign-in payload by hand: the version byte, then the user and the table, each ended by
// a zero. Nothing is checked here, so the tests can also build payloads the hall must refuse.
std::vector<uint8_t> Hello(const std::string& user, const std::string& table,
                           uint8_t version = ServerHall::kClientVersion)
{
    std::vector<uint8_t> payload{version};
    payload.insert(payload.end(), user.begin(), user.end());
    payload.push_back(0);
    payload.insert(payload.end(), table.begin(), table.end());
    payload.push_back(0);
    return payload;
}

// A wire record: 24-bit length, table code, kind, data.
std::vector<uint8_t> Record(uint8_t kind, std::vector<uint8_t> data)
{
    // The length counts the data alone, not the five bytes before it, and goes low byte first: 300
    // data bytes give 44, 1, 0.
    const auto length = static_cast<uint32_t>(data.size());
    std::vector<uint8_t> record{static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8),
                                static_cast<uint8_t>(length >> 16), 51, kind};
    record.insert(record.end(), data.begin(), data.end());
    return record;
}

// The closing zero is part of the data and of its length, so "hello" makes a record with length 6.
// The relay test overwrites that zero to get a chat without an end.
std::vector<uint8_t> Chat(const std::string& text)
{
    std::vector<uint8_t> data(text.begin(), text.end());
    data.push_back(0);
    return Record(128, data);
}

// Takes the client's whole queue, so a call whose result is ignored serves to discard what came
// before. The reader lives for one call only: bytes of an unfinished frame would not carry over to
// the next.
std::vector<FrameReader::Frame> Frames(ServerHall& hall, Id client)
{
    FrameReader reader;
    reader.Feed(hall.TakeOutput(client));
    std::vector<FrameReader::Frame> frames;
    FrameReader::Frame frame;
    while (reader.Next(frame))
        frames.push_back(frame);
    return frames;
}

class ServerHallTest : public testing::Test
{
protected:
    // A refusal is reported as a failure but the test goes on, since a function that returns a
    // value cannot use ASSERT. The id is returned either way.
    Id Join(const std::string& user, const std::string& table = "Blackjack $100")
    {
        const Id client = hall.Connect();
        EXPECT_TRUE(hall.Receive(client, ServerHall::kHello, Hello(user, table))) << user;
        return client;
    }

    ServerHall hall;
};

// Blackjack has four seats here: A to D take slots 0 to 3 of table 0, and E opens table 1. The
// poker player opens a third table, which has eight seats.
TEST_F(ServerHallTest, ClientsFillTheFirstTableOfTheirGameAndAFullOneOpensAnother)
{
    std::vector<Id> clients;
    for (const char* user : {"A", "B", "C", "D", "E"})
        clients.push_back(Join(user));
    // A different game never shares a table, even though table 1 still has room when P arrives.
    const Id poker = Join("P", "Texas Hold'em $25");
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(hall.SeatOf(clients[i])->slot, i);
    EXPECT_EQ(hall.SeatOf(clients[4])->table, 1);
    EXPECT_EQ(hall.SeatOf(clients[4])->slot, 0);
    EXPECT_EQ(hall.SeatsAt(hall.SeatOf(poker)->table).size(), 8u);
    EXPECT_EQ(hall.TableCount(), 3);

    // Slot 1 of table 0 becomes the earliest free seat, ahead of the free ones at table 1, so F
    // must land there.
    hall.Disconnect(clients[1]);
    const Id late = Join("F");
    EXPECT_EQ(hall.SeatOf(late)->table, 0);
    EXPECT_EQ(hall.SeatOf(late)->slot, 1) << "the freed seat";
}

TEST_F(ServerHallTest, EveryoneAtTheTableLearnsTheSeatsWithTheirOwnSlot)
{
    const Id ann = Join("Ann");
    // Drops the frame from Ann's own seating, so that the one counted below is the update caused
    // by Bob's arrival.
    Frames(hall, ann);
    const Id bob = Join("Bob");
    for (const auto& [client, slot] : {std::pair{ann, 0}, std::pair{bob, 1}})
    {
        const auto frames = Frames(hall, client);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].type, ServerHall::kSeated);
        std::string expected(1, static_cast<char>(slot));
        // The length is given because the text holds zeros; without it the string would end after
        // "Ann". The names are the same for both clients and only the slot byte in front differs.
        expected += std::string("Ann\0Bob\0\0\0\0\0\0\0", 14);
        EXPECT_EQ(std::string(frames[0].payload.begin(), frames[0].payload.end()), expected);
    }
}

TEST_F(ServerHallTest, OnlyAKnownVersionGameAndUserAtOneTableIsSeated)
{
    // Ann has to be seated first, or the case that signs her in at a second table would have
    // nothing to clash with.
    Join("Ann");
    struct Case
    {
        std::vector<uint8_t> hello;
        const char* why;
    };
    // Drops the zero after the table name; the name itself is right, so only the missing end can
    // cause the refusal.
    std::vector<uint8_t> unended = Hello("Bob", "Blackjack $100");
    unended.pop_back();
    const Case cases[] = {
        {Hello("Bob", "Blackjack $100", 2), "a newer client"},
        {Hello("Bob", "Keno $25"), "no such game"},
        {Hello("Bob", "Blackjack"), "no stakes"},
        {Hello("Bob", "Blackjack $100 "), "a table's name and more"},
        {Hello("Bob", "Blackjack $100 $25"), "two stakes"},
        {Hello("Bob", "High Blackjack $100"), "a table's name within another"},
        {Hello("Bob\ntavrin-server: forged", "Blackjack $100"), "a name with a newline"},
        {Hello("Bob\x7f", "Blackjack $100"), "a name with a control byte"},
        {Hello("Ann", "Craps $25"), "Ann already sits at a table"},
        {Hello("", "Blackjack $100"), "no name"},
        {Hello(std::string(64, 'n'), "Blackjack $100"), "a name too long"},
        {unended, "a table name without its end"},
        {{}, "empty"},
    };
    for (const Case& c : cases)
    {
        // A new connection per case keeps one refusal from affecting the next, and makes the
        // refusal the only frame in the queue.
        const Id client = hall.Connect();
        EXPECT_FALSE(hall.Receive(client, ServerHall::kHello, c.hello)) << c.why;
        EXPECT_FALSE(hall.SeatOf(client)) << c.why;
        const auto frames = Frames(hall, client);
        ASSERT_EQ(frames.size(), 1u) << c.why;
        EXPECT_EQ(frames[0].type, ServerHall::kRefused) << c.why;
    }
    // An unknown table is refused with the list of those there are.
    const Id lost = hall.Connect();
    hall.Receive(lost, ServerHall::kHello, Hello("Cy", "Blackjack $101"));
    const auto refusal = Frames(hall, lost);
    ASSERT_EQ(refusal.size(), 1u);
    const std::string why(refusal[0].payload.begin(), refusal[0].payload.end());
    // The client asked for $101, so neither text can be an echo of its request. The comma after
    // the first shows that more names follow it.
    EXPECT_NE(why.find("Blackjack $100, "), std::string::npos) << why;
    EXPECT_NE(why.find("Roulette $2,500"), std::string::npos) << why;
    const Id early = hall.Connect();
    EXPECT_FALSE(hall.Receive(early, ServerHall::kRecord, Chat("hi"))) << "not seated yet";
}

TEST_F(ServerHallTest, ChatGoesToTheTablesOthersUnderTheSendersSlotAndNothingElseIsRelayed)
{
    const Id ann = Join("Ann");
    const Id bob = Join("Bob");
    const Id cy = Join("Cy");
    const Id elsewhere = Join("Dee", "Craps $25");
    // Later arrivals send seat updates to those already seated; these are cleared so that only
    // chat is counted.
    for (Id client : {ann, bob, cy, elsewhere})
        Frames(hall, client);

    EXPECT_TRUE(hall.Receive(bob, ServerHall::kRecord, Chat("hello")));
    for (Id client : {ann, cy})
    {
        const auto frames = Frames(hall, client);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].type, ServerHall::kRecord);
        EXPECT_EQ(frames[0].payload[0], 1) << "from Bob's slot";
        // The relayed payload is the sender's slot byte followed by the record exactly as it was
        // sent.
        const std::vector<uint8_t> record(frames[0].payload.begin() + 1, frames[0].payload.end());
        EXPECT_EQ(record, Chat("hello"));
    }
    EXPECT_TRUE(Frames(hall, bob).empty()) << "not back to the sender";
    EXPECT_TRUE(Frames(hall, elsewhere).empty()) << "not to another table";

    // Claims 3 data bytes while 6 follow, so the length disagrees with the frame.
    std::vector<uint8_t> lying = Chat("hello");
    lying[0] = 3;
    std::vector<uint8_t> unended = Chat("hello");
    unended.back() = '!';
    // Three whole records of other kinds, two damaged chats, and two bytes that are too short for
    // a record's header. What Receive returns is left open; the test asks only that nothing
    // reaches Ann.
    for (const auto& record : {Record(81, {1, 0, 0, 0}), Record(127, {0}), Record(138, {0}), lying,
                               unended, std::vector<uint8_t>{0, 0}})
        hall.Receive(bob, ServerHall::kRecord, record);
    EXPECT_TRUE(Frames(hall, ann).empty());
}

std::vector<uint8_t> Eject(int32_t slot)
{
    // Fields are parted by the byte 1, and the slot counts from 0. The literals are split after
    // each \x01 because a hex escape takes in every hex digit that follows: the C of COUNT or the
    // final 1 would become part of it.
    const std::string text = "PLAYERNUM\x01" + std::to_string(slot) +
                             "\x01"
                             "COUNT\x01"
                             "1";
    std::vector<uint8_t> data(text.begin(), text.end());
    data.push_back(0);
    return Record(ServerHall::kEjectKind, data);
}

// Only the captain, the lowest seat taken, ejects; the ejected player sits elsewhere next time.
TEST_F(ServerHallTest, OnlyTheCaptainsEjectIsPassedOnAndTheEjectedSitsAtAnotherTable)
{
    const Id ann = Join("Ann");
    const Id bob = Join("Bob");
    const Id cy = Join("Cy");
    for (Id client : {ann, bob, cy})
        Frames(hall, client);
    struct Case
    {
        Id from;
        int32_t named;
        const char* why;
    };
    // The captain's eject comes last because it marks Cy; the two before it must leave no trace.
    const Case cases[] = {
        {bob, 0, "Bob is no captain"},
        {cy, 1, "nor is Cy"},
        {ann, 2, "the captain's eject goes to the others"},
    };
    for (const Case& c : cases)
    {
        // Receive accepts an eject from someone who is not the captain; it is just not passed on.
        EXPECT_TRUE(hall.Receive(c.from, ServerHall::kRecord, Eject(c.named))) << c.why;
        // Looks at a player who did not send the record: Cy when Bob sends, otherwise Bob.
        const size_t passed = Frames(hall, c.from == bob ? cy : bob).size();
        EXPECT_EQ(passed, c.from == ann ? 1u : 0u) << c.why;
        EXPECT_TRUE(Frames(hall, ann).empty()) << c.why;
        Frames(hall, cy);
    }
    // Cy's program leaves and comes back: not to Ann's table, though a seat is free there.
    hall.Disconnect(cy);
    // Cy's old slot 2 at table 0 is free, so landing at table 1 can only come from the eject.
    const Id back = Join("Cy");
    EXPECT_EQ(hall.SeatOf(back)->table, 1);
    // Dee was never named in an eject and takes the seat Cy may not have.
    const Id dee = Join("Dee");
    EXPECT_EQ(hall.SeatOf(dee)->table, 0) << "others still sit down there";

    // With Ann gone Bob is the captain; an eject of nobody or of himself marks nobody.
    hall.Disconnect(ann);
    Frames(hall, dee);
    // Slot 1 is Bob's own and slot 0 is the one Ann left.
    EXPECT_TRUE(hall.Receive(bob, ServerHall::kRecord, Eject(1)));
    EXPECT_TRUE(hall.Receive(bob, ServerHall::kRecord, Eject(0)));
    EXPECT_EQ(Frames(hall, dee).size(), 2u) << "the captain's ejects are passed on";
    hall.Disconnect(bob);
    // Dee still sits at table 0, so it has stayed open; had either eject marked Bob, he would be
    // sent to another table.
    EXPECT_EQ(hall.SeatOf(Join("Bob"))->table, 0);
}

// Bob never takes his output. Each chat record is 1,006 bytes, so 300 of them queue about 300 KB
// for him, which must be past what the hall will hold.
TEST_F(ServerHallTest, AClientThatReadsNothingIsDroppedWithoutHoldingTheOthers)
{
    const Id ann = Join("Ann");
    const Id sleeper = Join("Bob");
    const std::string text(1000, 'x');
    for (int32_t line = 0; line < 300; ++line)
    {
        hall.Receive(ann, ServerHall::kRecord, Chat(text));
        // Ann keeps reading, so her own queue cannot be the reason for a drop.
        Frames(hall, ann);
    }
    EXPECT_TRUE(hall.IsDropped(sleeper));
    EXPECT_TRUE(hall.TakeOutput(sleeper).empty());
    EXPECT_FALSE(hall.IsDropped(ann));
    // Disconnect was never called for the sleeper: the drop alone has to release the name.
    const Id again = Join("Bob");
    EXPECT_TRUE(hall.SeatOf(again)) << "a dropped user may sit again";
}

// The hall that knows who is who: each name's token, given at its first sign-in.
class SignedHallTest : public ServerHallTest
{
protected:
    // The identities are opened before the hall gets them. The hall is handed a pointer to the
    // fixture's member, not an object of its own.
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(names.Open(folder.Path().string(), error)) << error;
        hall.SetIdentities(&names);
    }

    // Signs the user in on a new connection; the frames it was sent.
    std::vector<FrameReader::Frame> SignIn(Id& client, const std::string& user,
                                           std::span<const uint8_t> token,
                                           uint8_t type = ServerHall::kHello)
    {
        // The id goes out through the reference because the return value is taken up by the
        // frames. Receive's result is not needed, as a refusal shows up among them.
        client = hall.Connect();
        hall.Receive(client, type, ServerHall::HelloPayload(user, "Blackjack $100", token));
        return Frames(hall, client);
    }

    // Declared before names, so the folder is destroyed after the identities kept in it.
    test_support::TemporaryFolder folder;
    Identities names;
};

// Goes through one name's life in order: the first sign-in issues the token, sign-ins without it
// or with a wrong one are refused, and the right one moves the seat to the new connection.
TEST_F(SignedHallTest, ANameIsItsTokenAndItsOwnerTakesOverHisOwnLiveSession)
{
    Id ann = 0;
    const auto first = SignIn(ann, "Ann", {});
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(first[0].type, ServerHall::kToken) << "a new name is given its token first";
    ASSERT_EQ(first[0].payload.size(), Identities::kTokenSize);
    EXPECT_EQ(first[1].type, ServerHall::kSeated);
    const std::vector<uint8_t> token = first[0].payload;
    std::vector<uint8_t> wrong = token;
    // Flips a single bit, so the token keeps its length and is wrong in content only.
    wrong[0] ^= 0x80;

    for (const std::vector<uint8_t>& presented : {std::vector<uint8_t>{}, wrong})
    {
        Id impostor = 0;
        const auto refused = SignIn(impostor, "Ann", presented);
        ASSERT_EQ(refused.size(), 1u);
        EXPECT_EQ(refused[0].type, ServerHall::kRefused);
        const std::string why(refused[0].payload.begin(), refused[0].payload.end());
        EXPECT_NE(why.find("token"), std::string::npos) << why;
        EXPECT_FALSE(hall.SeatOf(impostor));
        EXPECT_TRUE(hall.SeatOf(ann)) << "the owner keeps his seat";
    }

    Id again = 0;
    // One frame this time: a name that already has its token is not sent it again.
    const auto taken = SignIn(again, "Ann", token);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].type, ServerHall::kSeated);
    EXPECT_TRUE(hall.SeatOf(again));
    EXPECT_FALSE(hall.SeatOf(ann)) << "the old session's seat is left";
    // The old session is ending but not yet gone, so its last frames can still be taken below.
    EXPECT_TRUE(hall.IsEnding(ann));
    const auto told = Frames(hall, ann);
    ASSERT_FALSE(told.empty());
    // Other frames may come before the refusal, so only the last one is checked.
    EXPECT_EQ(told.back().type, ServerHall::kRefused) << "and it is told why it ends";
    // Clears the new session's queue, so the check after the chat sees only what that chat caused.
    Frames(hall, again);
    hall.Receive(ann, ServerHall::kRecord, Chat("hi"));
    EXPECT_TRUE(Frames(hall, again).empty()) << "the old session is heard no more";
    const auto seats = hall.SeatsAt(0);
    EXPECT_EQ(std::count(seats.begin(), seats.end(), again), 1);
    EXPECT_EQ(std::count(seats.begin(), seats.end(), ann), 0);
    // The close arrives after the takeover. It must go by connection and not by name, or it would
    // free the seat Ann now holds through the new one.
    hall.Disconnect(ann);
    EXPECT_TRUE(hall.SeatOf(again)) << "the old connection's close leaves the new seat alone";
}

// The token handed out by the question is the real one: the hello that follows presents it and is
// seated without being given another.
TEST_F(SignedHallTest, ASignInOnlyAsksAndSeatsNobody)
{
    Id asked = 0;
    const auto answer = SignIn(asked, "Ann", {}, ServerHall::kSignIn);
    ASSERT_EQ(answer.size(), 2u);
    EXPECT_EQ(answer[0].type, ServerHall::kToken);
    EXPECT_EQ(answer[1].type, ServerHall::kSignedIn);
    EXPECT_FALSE(hall.SeatOf(asked));
    EXPECT_EQ(hall.TableCount(), 0) << "no table is opened for a question";

    Id sits = 0;
    const auto seated = SignIn(sits, "Ann", answer[0].payload);
    ASSERT_EQ(seated.size(), 1u);
    EXPECT_EQ(seated[0].type, ServerHall::kSeated);
    Id refused = 0;
    // The name has a token by now, so even a mere question without it is refused.
    EXPECT_EQ(SignIn(refused, "Ann", {}, ServerHall::kSignIn).at(0).type, ServerHall::kRefused);
}

// A dealer that holds a stake for as long as the test says.
class HoldingDealer : public TableDealer
{
public:
    // Keeps a reference to the test's flag, so the test can change the answer of a dealer the hall
    // already owns.
    explicit HoldingDealer(bool& holds) : holds(holds) {}
    void SeatJoined(int32_t, const std::string&) override {}
    void SeatLeft(int32_t) override {}
    void RecordArrived(int32_t, uint8_t, std::span<const uint8_t>) override {}
    void TimePassed(uint64_t) override {}
    // With no deadline from the dealer, the one the hall reports in the test comes from the empty
    // table alone.
    std::optional<uint64_t> NextDeadline() const override { return std::nullopt; }
    bool HoldsNothing() const override { return !holds; }

private:
    bool& holds;
};

TEST_F(ServerHallTest, AnEmptyTableIsFreedOnceItsDealerHoldsNothingAndTheOthersKeepTheirNumbers)
{
    bool holds = true;
    // Set before anyone joins, so that the tables opened below get this dealer.
    hall.SetDealerMaker([&holds](const std::string&, TableDesk&)
                        { return std::make_unique<HoldingDealer>(holds); });
    // Sets the hall's clock, from which the wait of the empty table is counted.
    hall.Tick(1000);
    const Id ann = Join("Ann", "Blackjack $100");
    const Id bob = Join("Bob", "Craps $25");
    ASSERT_EQ(hall.SeatOf(bob)->table, 1);
    hall.Disconnect(ann);
    EXPECT_EQ(hall.NextDeadline(), 1000 + ServerHall::kEmptyTableMs);

    hall.Tick(1000 + ServerHall::kEmptyTableMs - 1);
    EXPECT_EQ(hall.TableName(0), "Blackjack $100") << "not yet";
    hall.Tick(1000 + ServerHall::kEmptyTableMs);
    EXPECT_EQ(hall.TableName(0), "Blackjack $100") << "its dealer still holds a stake";
    holds = false;
    // The wait ended on the tick before, but the stake kept the table open; the first tick after
    // the stake is gone frees it.
    hall.Tick(1000 + ServerHall::kEmptyTableMs + 1);
    EXPECT_EQ(hall.TableName(0), "");
    EXPECT_EQ(hall.OpenTableCount(), 1);
    EXPECT_EQ(hall.SeatOf(bob)->table, 1) << "the other table keeps its number";
    // Bob's table is occupied, so nothing is left to wait for.
    EXPECT_EQ(hall.NextDeadline(), std::nullopt);

    const Id cy = Join("Cy", "Roulette $25");
    EXPECT_EQ(hall.SeatOf(cy)->table, 0) << "a new table takes the freed number";
    const Id dee = Join("Dee", "Craps $25");
    EXPECT_EQ(hall.SeatOf(dee)->table, 1);
    // Leaves table 0 empty only until Eve sits down. The tick then goes past the time the table
    // would have been due, and her seat shows that the wait was called off.
    hall.Disconnect(cy);
    const Id eve = Join("Eve", "Roulette $25");
    hall.Tick(1000 + 3 * ServerHall::kEmptyTableMs);
    EXPECT_EQ(hall.SeatOf(eve)->table, 0) << "a table sat at again is kept";
}
} // namespace
