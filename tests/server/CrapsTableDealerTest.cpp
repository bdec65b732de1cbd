#include "outside/server/CrapsTableDealer.h"

#include "games/craps/CrapsRules.h"
#include "outside/server/FrameReader.h"
#include "tests/server/SlotTableFixture.h"

#include <optional>
#include <random>

namespace
{
using namespace CrapsRules;

constexpr uint64_t kBetMs = 1000;
constexpr SlotSeatRecord::Layout kLayout = {184, 156, 181, 83, 4};

int32_t AreaOf(int32_t kind)
{
    for (int32_t area = 0; area < kAreaCount; ++area)
        if (GetAreaLayout(area).kind == kind)
            return area;
    return -1;
}

class CrapsTableDealerTest : public test_support::SlotTableFixture
{
protected:
    CrapsTableDealerTest() : SlotTableFixture("Craps $100", 61, kLayout, 12) {}

    void SetUp() override
    {
        SlotTableFixture::SetUp();
        hall.SetDealerMaker(
            [this](const std::string& name, TableDesk& desk)
            {
                auto made = std::make_unique<CrapsTableDealer>(
                    name, desk, SlotTableDealer::Settings{kBetMs, 0, 9});
                dealer = made.get();
                return made;
            });
    }

    // Ann sits alone at a table whose betting is open.
    Id Seated()
    {
        const Id ann = Join("Ann");
        Tick(1);
        Hear(ann);
        return ann;
    }

    // The dice the dealer rolls once the seat is done; what the seat heard meanwhile.
    std::vector<Heard> Roll(Id client, int32_t die1, int32_t die2)
    {
        dealer->LoadDice(die1, die2);
        Done(client);
        return Hear(client);
    }

    // The echo of one bet: its area and amount, none when it was refused. The bettor hears
    // the others' echoes too: only its own seat's count.
    std::optional<std::pair<int32_t, int32_t>> Echo(Id client, int32_t area, int32_t amount,
                                                    int32_t seat = 0)
    {
        Bet(client, area, amount);
        std::vector<TablePlay> echoes = Plays(Hear(client), 2);
        std::erase_if(echoes,
                      [seat](const TablePlay& echo) { return echo.FirstFlagged() != seat; });
        if (echoes.empty())
            return std::nullopt;
        EXPECT_EQ(echoes.size(), 1u);
        return std::pair{echoes[0].value, echoes[0].second};
    }

    struct BetCase
    {
        const char* what;
        int32_t area;
        int32_t amount;
        int32_t echoedArea; // -1: refused
        int32_t echoedAmount;
        int32_t bankAfter;
    };

    void Check(Id ann, std::initializer_list<BetCase> cases)
    {
        for (const BetCase& c : cases)
        {
            const auto echo = Echo(ann, c.area, c.amount);
            const auto expected = c.echoedArea < 0
                                      ? std::nullopt
                                      : std::optional(std::pair(c.echoedArea, c.echoedAmount));
            EXPECT_EQ(echo, expected) << c.what;
            EXPECT_EQ(dealer->Seat(0).bank, c.bankAfter) << c.what;
        }
    }

    CrapsTableDealer* dealer = nullptr;
};

// A newcomer gets the whole table and the others its seat; then a round opens with the point
// off and the seated players flagged.
TEST_F(CrapsTableDealerTest, ANewcomerSeesTheTableAndTheRoundOpens)
{
    const Id ann = Join("Ann");
    std::vector<uint8_t> header;
    const std::vector<Heard> first = Hear(ann);
    const std::vector<SlotSeatRecord> table = Seats(first, 0, &header);
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(header[4], 61);
    EXPECT_EQ(header[8], CrapsTableDealer::kNoPoint);
    EXPECT_EQ(std::string(table[0].name.data()), "Ann");
    EXPECT_EQ(table[0].bank, 5000);
    EXPECT_EQ(table[0].picture, 7);
    EXPECT_EQ(table[0].version, 1);
    EXPECT_FALSE(table[1].IsOccupied());

    Tick(1);
    const std::vector<Heard> opening = Hear(ann);
    const std::vector<TablePlay> round = Plays(opening, 0);
    const std::vector<TablePlay> timer = Plays(opening, 1);
    ASSERT_EQ(round.size(), 1u);
    EXPECT_EQ(round[0].value, 0);
    EXPECT_EQ(round[0].second, 0);
    ASSERT_EQ(timer.size(), 1u);
    EXPECT_EQ(timer[0].value, 1);
    EXPECT_EQ(timer[0].flags, (std::array<uint8_t, 4>{1, 0, 0, 0}));

    const Id bob = Join("Bob");
    const std::vector<Heard> toAnn = Hear(ann);
    ASSERT_EQ(toAnn.size(), 1u);
    EXPECT_EQ(toAnn[0].kind, 82);
    EXPECT_EQ(Seats(Hear(bob), 0)[1].bank, 5000);
}

// On the come-out only the line bets and the one-roll and hardway bets are open, within the
// table's limits and the bank; the don't-pass strip is the seat's own.
TEST_F(CrapsTableDealerTest, ComeOutBetsAreCheckedByTheRules)
{
    const Id ann = Seated();
    const int32_t field = AreaOf(Field);
    Check(ann, {
                   {"pass line", 0, 100, 0, 100, 4900},
                   {"below the minimum", field, 50, -1, 0, 4900},
                   {"over the maximum", field, 5001, -1, 0, 4900},
                   {"come before a point", AreaOf(Come), 100, -1, 0, 4900},
                   {"a come point", ComePointArea(6), 100, -1, 0, 4900},
                   {"buy before a point", AreaOf(Buy4), 100, -1, 0, 4900},
                   {"pass odds before a point", 1, 100, -1, 0, 4900},
                   {"no such area", 84, 100, -1, 0, 4900},
                   {"over the bank", field, 4901, -1, 0, 4900},
                   {"the other strip is the seat's own", 2, 100, 4, 100, 4800},
                   {"a don't pass once made", 4, 100, -1, 0, 4800},
                   {"a pass line taken back", 0, -100, 0, -100, 4900},
                   {"nothing to take back", 0, -100, -1, 0, 4900},
                   {"a field bet", field, 4900, field, 4900, 0},
               });
}

// With the point on the pass line is a contract, odds ride up to their limit, buy and lay bets
// pay their commission once, and take-backs return no more than the bet held.
TEST_F(CrapsTableDealerTest, PointOnBetsOddsAndCommission)
{
    const Id ann = Seated();
    ASSERT_TRUE(Echo(ann, 0, 100));
    Roll(ann, 2, 2);
    ASSERT_EQ(dealer->Point(), 4);
    const int32_t lay = AreaOf(Lay4);
    // 2x odds over $100 on the four.
    ASSERT_EQ(GetMaxOdds(100, 4, PassOdds, 2), 200);
    Check(ann, {
                   {"the pass line is a contract", 0, -100, -1, 0, 4900},
                   {"odds over the limit", 1, 201, -1, 0, 4900},
                   {"odds at the limit", 1, 200, 1, 200, 4700},
                   {"odds past any sum", 1, INT32_MAX, -1, 0, 4700},
                   {"a lay with its commission", lay, 120, lay, 120, 4574},
                   {"a lay taken back keeps the commission", lay, -20, lay, -20, 4594},
                   {"a take-back larger than the bet", lay, -500, lay, -100, 4694},
                   {"come now", AreaOf(Come), 100, AreaOf(Come), 100, 4594},
               });
    EXPECT_EQ(books.Balance("Ann"), 500000) << "bets reach the books with the roll";

    // A six: the come bet travels to its point, the line and odds stand.
    const std::vector<Heard> six = Roll(ann, 3, 3);
    const std::vector<SlotSeatRecord> rolled = Seats(six, 3);
    ASSERT_EQ(rolled.size(), 4u);
    const int32_t come = rolled[0].FindSlot(AreaOf(Come));
    ASSERT_GE(come, 0);
    EXPECT_EQ(rolled[0].results[come], CrapsTableDealer::kMoved);
    EXPECT_EQ(rolled[0].amounts[come], 100);
    const std::vector<SlotSeatRecord> fresh = Seats(six, 0);
    ASSERT_EQ(fresh.size(), 4u);
    EXPECT_EQ(fresh[0].AmountOn(AreaOf(Come)), 0);
    EXPECT_EQ(fresh[0].AmountOn(ComePointArea(6)), 100);
    EXPECT_EQ(fresh[0].results, (std::array<uint8_t, 25>{}));
    EXPECT_EQ(books.Balance("Ann"), 499400) << "the $6 commission is the house's";
    EXPECT_EQ(fresh[0].bank, 4994 - 400);

    // The point made: line and odds win, the come point stands.
    const std::vector<Heard> four = Roll(ann, 3, 1);
    const std::vector<SlotSeatRecord> won = Seats(four, 3);
    ASSERT_EQ(won.size(), 4u);
    EXPECT_EQ(won[0].results[won[0].FindSlot(0)], CrapsTableDealer::kWon);
    EXPECT_EQ(won[0].amounts[won[0].FindSlot(0)], 100);
    EXPECT_EQ(won[0].amounts[won[0].FindSlot(1)], 400);
    EXPECT_EQ(won[0].results[won[0].FindSlot(ComePointArea(6))], CrapsTableDealer::kNone);
    EXPECT_EQ(books.Balance("Ann"), 499400 + 50000);
    EXPECT_EQ(Seats(four, 0)[0].bank, 5494 - 100);
    EXPECT_EQ(dealer->Point(), 0);
    const std::vector<TablePlay> next = Plays(four, 0);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].value, 0) << "the point is off again";
    ExpectBalanced();
}
// The bank the game shows, and writes, leaves out what stands on the layout: with the stakes still
// on the account, that write stands and any other is refused, before and after the roll.
TEST_F(CrapsTableDealerTest, ABankWrittenWithBetsStandingIsTheAccountLessThem)
{
    const Id ann = Seated();
    const auto write = [&](const char* dollars)
    {
        hall.Receive(ann, ServerHall::kSetData, ServerHall::BankWritePayload(dollars));
        FrameReader reader;
        reader.Feed(hall.TakeOutput(ann));
        FrameReader::Frame frame;
        while (reader.Next(frame))
            if (frame.type == ServerHall::kSaved && frame.payload.size() == 1)
                return frame.payload[0] == 1;
        ADD_FAILURE() << "no answer to " << dollars;
        return false;
    };
    ASSERT_TRUE(Echo(ann, 0, 100));
    ASSERT_TRUE(Echo(ann, AreaOf(Field), 100));
    const std::pair<const char*, bool> beforeTheRoll[] = {
        {"4800", true}, {"5000", false}, {"4900", false}};
    for (const auto& [dollars, stands] : beforeTheRoll)
        EXPECT_EQ(write(dollars), stands) << dollars;
    // Four: the field pays even money and the line stands on its point.
    Roll(ann, 2, 2);
    EXPECT_EQ(books.Balance("Ann"), 510000);
    EXPECT_TRUE(write("5000"));
    EXPECT_FALSE(write("5100"));
}

// A seat holds 25 bets at most: a 26th area is refused though it is open to another seat.
TEST_F(CrapsTableDealerTest, ATwentySixthAreaIsRefused)
{
    const Id ann = Join("Ann");
    const Id bob = Join("Bob");
    Tick(1);
    ASSERT_TRUE(Echo(ann, 0, 100));
    ASSERT_TRUE(Echo(bob, 0, 100, 1));
    Done(bob);
    Roll(ann, 4, 1);
    Hear(bob);
    ASSERT_EQ(dealer->Point(), 5);
    int32_t area = 1;
    for (int32_t held = 1; held < 25 && area < kAreaCount; ++area)
        held += Echo(ann, area, 100) ? 1 : 0;
    const int32_t bank = dealer->Seat(0).bank;
    int32_t openToBob = -1;
    for (; area < kAreaCount && openToBob < 0; ++area)
    {
        EXPECT_FALSE(Echo(ann, area, 100)) << area;
        if (Echo(bob, area, 100, 1))
            openToBob = area;
        Hear(ann);
    }
    EXPECT_GE(openToBob, 0);
    EXPECT_EQ(dealer->Seat(0).bank, bank);
}

// Records that are not whole, flags that name other seats, bets after "done" and bets from a
// seat that joined after the betting opened move nothing.
TEST_F(CrapsTableDealerTest, HostileRecordsChangeNoBank)
{
    const Id ann = Seated();
    const int32_t field = AreaOf(Field);
    TablePlay spoof;
    spoof.kind = 2;
    spoof.value = field;
    spoof.second = 100;
    spoof.flags = {0, 1, 1, 1};
    const auto bytes = spoof.Write();
    Send(ann, 66, {bytes.begin(), bytes.begin() + 15});
    std::vector<uint8_t> longer(bytes.begin(), bytes.end());
    longer.push_back(0);
    Send(ann, 66, longer);
    Send(ann, 65, {});
    EXPECT_TRUE(Plays(Hear(ann), 2).empty());
    EXPECT_EQ(dealer->Seat(0).bank, 5000);
    Send(ann, 66, {bytes.begin(), bytes.end()});
    const std::vector<TablePlay> echo = Plays(Hear(ann), 2);
    ASSERT_EQ(echo.size(), 1u);
    EXPECT_EQ(echo[0].flags, (std::array<uint8_t, 4>{1, 0, 0, 0})) << "the sender's own seat";

    const Id bob = Join("Bob");
    Hear(bob);
    Bet(bob, field, 100);
    EXPECT_EQ(dealer->Seat(1).bank, 5000) << "not in this round";
    Play(ann, 2, 255, 0);
    const std::vector<TablePlay> done = Plays(Hear(ann), 2);
    ASSERT_EQ(done.size(), 1u) << "Bob is not waited for";
    EXPECT_EQ(done[0].value, 255);
    EXPECT_NE(done[0].second, 0);
    ExpectBalanced();
}

// A player who leaves keeps his bets on the layout: the next roll settles them and what would
// stand goes back to his account.
TEST_F(CrapsTableDealerTest, ADepartedSeatsBetsAreSettled)
{
    const Id ann = Join("Ann");
    const Id bob = Join("Bob");
    Tick(1);
    ASSERT_TRUE(Echo(bob, 0, 100, 1));
    ASSERT_TRUE(Echo(bob, AreaOf(Field), 200, 1));
    hall.Disconnect(bob);
    const std::vector<Heard> left = Hear(ann);
    ASSERT_FALSE(left.empty());
    EXPECT_EQ(left.back().kind, 82);
    // Back before the roll, he cannot bet again what still stands on the layout.
    const Id back = Join("Bob");
    Hear(back);
    EXPECT_EQ(dealer->Seat(1).bank, 4700);
    // A five: the field loses, the pass line would stand on the point and comes back.
    Roll(ann, 4, 1);
    EXPECT_EQ(books.Balance("Bob"), 480000);
    ExpectBalanced();
}

// Bettors who play at random, many of their records refused, over many rolls: the books balance
// and each seat's bank is its account less what stands on the table.
TEST_F(CrapsTableDealerTest, RandomPlayKeepsTheBooks)
{
    std::vector<Id> players;
    for (const char* name : {"Ann", "Bob", "Cy", "Di"})
        players.push_back(Join(name));
    std::mt19937 random(3);
    for (int32_t pass = 0; dealer->RoundsPlayed() < 300; ++pass)
    {
        ASSERT_LT(pass, 100000) << "the table stalled";
        const Id who = players[random() % players.size()];
        const uint32_t choice = random() % 10;
        if (choice == 0)
            Done(who);
        else
            Bet(who, static_cast<int32_t>(random() % 90),
                static_cast<int32_t>(random() % 700) - 200);
        if (choice == 1)
            Tick(kBetMs);
        for (const Id player : players)
            Hear(player);
    }
    ExpectBalanced();
    const char* names[] = {"Ann", "Bob", "Cy", "Di"};
    for (int32_t seat = 0; seat < 4; ++seat)
    {
        int64_t standing = 0;
        for (int32_t slot = 0; slot < 25; ++slot)
            if (dealer->Seat(seat).areas[slot] != SlotSeatRecord::kFree)
                standing += dealer->Seat(seat).amounts[slot];
        EXPECT_EQ(dealer->Seat(seat).bank, books.Balance(names[seat]) / 100 - standing) << seat;
    }
}
// Every kind of bet settled by a roll, $100 on it: what the roll decided and what the slot shows
// (the winnings of a won bet, the stake of a moved one), by the layout's odds.
TEST_F(CrapsTableDealerTest, RollsSettleEachKindByItsOdds)
{
    constexpr uint8_t kWon = CrapsTableDealer::kWon;
    constexpr uint8_t kLost = CrapsTableDealer::kLost;
    constexpr uint8_t kMoved = CrapsTableDealer::kMoved;
    struct Case
    {
        const char* what;
        int32_t kind;
        int32_t point;
        int32_t die1;
        int32_t die2;
        uint8_t result;
        int32_t shown;
    };
    const Case cases[] = {
        {"pass line on a natural", PassLine, 0, 3, 4, kWon, 100},
        {"pass line on craps", PassLine, 0, 1, 1, kLost, 100},
        {"don't pass on three", DontPass, 0, 1, 2, kWon, 100},
        {"field on twelve pays double", Field, 0, 6, 6, kWon, 200},
        {"field on ten", Field, 0, 5, 5, kWon, 100},
        {"field on five", Field, 0, 2, 3, kLost, 100},
        {"horn on eleven: a quarter at 15", Horn, 0, 5, 6, kWon, 375},
        {"horn on two: a quarter at 30", Horn, 0, 1, 1, kWon, 750},
        {"hard eight", Hard8, 0, 4, 4, kWon, 900},
        {"hard eight rolled easy", Hard8, 0, 5, 3, kLost, 100},
        {"hard four", Hard4, 0, 2, 2, kWon, 700},
        {"any craps", AnyCraps, 0, 6, 6, kWon, 700},
        {"two", Two, 0, 1, 1, kWon, 3000},
        {"any seven", AnySeven, 0, 2, 5, kWon, 400},
        {"big six", BigSix, 0, 3, 3, kWon, 100},
        {"place six", Place6, 4, 3, 3, kWon, 116},
        {"place six on a seven", Place6, 4, 3, 4, kLost, 100},
        {"buy four", Buy4, 5, 2, 2, kWon, 200},
        {"lay ten", Lay10, 5, 3, 4, kWon, 50},
        {"place to lose four", PlaceToLose4, 5, 1, 6, kWon, 45},
        {"come on a box number", Come, 4, 1, 5, kMoved, 100},
        {"come on eleven", Come, 4, 5, 6, kWon, 100},
        {"don't come on two", DontCome, 4, 1, 1, kWon, 100},
    };
    const Id ann = Seated();
    for (const Case& c : cases)
    {
        if (dealer->Point() != c.point && dealer->Point() != 0)
            Roll(ann, 3, 4);
        if (dealer->Point() != c.point)
            Roll(ann, 1, c.point - 1);
        ASSERT_EQ(dealer->Point(), c.point) << c.what;
        const int32_t area = SeatArea(AreaOf(c.kind), 0);
        ASSERT_TRUE(Echo(ann, area, 100)) << c.what;
        const std::vector<SlotSeatRecord> rolled = Seats(Roll(ann, c.die1, c.die2), 3);
        ASSERT_EQ(rolled.size(), 4u) << c.what;
        const int32_t slot = rolled[0].FindSlot(area);
        ASSERT_GE(slot, 0) << c.what;
        EXPECT_EQ(rolled[0].results[slot], c.result) << c.what;
        EXPECT_EQ(rolled[0].amounts[slot], c.shown) << c.what;
    }
    ExpectBalanced();
}
} // namespace
