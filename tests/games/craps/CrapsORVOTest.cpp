/*
 * Feeds server messages as raw bytes to the online craps adapter and checks the seats, bank, dice
 * and replies that result. The first fixture tests the adapter's bookkeeping, and the second puts
 * it over a real table to check badges, names and chips. In both, players join through player
 * messages before anything else happens, and seat 1 is the local player, whose bank the core
 * mirrors. Table states are built by copying the adapter's current seats, changing a few fields
 * and sending all four records back. For chips the order matters: a state with the stakes, then
 * the roll's result, then MoveChips, then FinishChips.
 */
#include "games/craps/CrapsORVO.h"

#include "casino/characters/BoardCharacter.h"
#include "casino/characters/Plaque.h"
#include "casino/online/TablePlay.h"
#include "engine/kel/kelActor.h"
#include "engine/kel/kelScript.h"
#include "engine/kel/kelText.h"
#include "games/craps/CrapsRules.h"
#include "tests/casino/online/OnlineTableFixture.h"
#include "tests/games/craps/CrapsTableFixture.h"

#include <gtest/gtest.h>

namespace
{
// Both joining players and table states are written with this layout, and the adapter has to read
// the same one, so a change here without one there would shift the fields.
constexpr SlotSeatRecord::Layout kSeat = {184, 156, 181, 83, 4};

// Finds the lowest area whose kind passes the test, or -1 if none does; the tests use the result
// unchecked. The plain function pointer accepts CrapsRules functions and lambdas without captures.
int32_t FirstAreaWhere(bool (*test)(int32_t kind))
{
    for (int32_t area = 0; area < CrapsRules::kAreaCount; ++area)
        if (test(CrapsRules::GetAreaLayout(area).kind))
            return area;
    return -1;
}

// Clears the record first, so fields not set here hold their cleared values. snprintf cuts a long
// name to fit and keeps its terminator.
SlotSeatRecord Player(int32_t seat, const char* name, int32_t bank, int8_t version = 1)
{
    SlotSeatRecord record;
    record.Clear(seat);
    record.occupied = 1;
    record.version = version;
    std::snprintf(record.name.data(), record.name.size(), "%s", name);
    record.bank = bank;
    return record;
}

// The table state of the four records, with the header's dice and point.
std::vector<uint8_t> State(const std::array<SlotSeatRecord, 4>& seats, uint32_t kind = 0,
                           uint8_t die1 = 1, uint8_t die2 = 1, uint8_t point = 255)
{
    // The header starts as zeros and only the bytes below are filled in. Just the low byte of kind
    // is written, so a kind above 255 would not survive.
    std::vector<uint8_t> bytes(CrapsORVO::kHeaderSize);
    bytes[0] = static_cast<uint8_t>(kind);
    bytes[4] = 61;
    bytes[6] = die1;
    bytes[7] = die2;
    bytes[8] = point;
    for (const SlotSeatRecord& seat : seats)
    {
        // Records follow the header in seat order, so a record's position has to match its seat.
        const auto record = seat.Write(kSeat);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

// Begins each test with Bob in seat 1 holding 5000 and Cy in seat 2 holding 900, while seats 0 and
// 3 stay empty. The expected banks below all start from these amounts.
class CrapsOnlineTest : public test_support::OnlineTableTest<CrapsORVO>
{
protected:
    void SetUp() override
    {
        OnlineTableTest::SetUp();
        Join(Player(1, "Bob", 5000));
        Join(Player(2, "Cy", 900));
    }

    // Sends a whole record, so joining an occupied seat again delivers new values for it, as the
    // version test does with seat 3.
    void Join(const SlotSeatRecord& record)
    {
        Server(SlotTableORVO::kPlayerKind, record.Write(kSeat));
    }

    // One flag per seat, marking whose play the server is confirming.
    static constexpr std::array<uint8_t, 4> kBob = {0, 1, 0, 0};
    static constexpr std::array<uint8_t, 4> kCy = {0, 0, 1, 0};
};

TEST_F(CrapsOnlineTest, BuyAndLayPayCommissionOnConfirmationAndTakeBacksReturnOnlyTheStake)
{
    const int32_t lay = FirstAreaWhere(CrapsRules::IsBuyOrLay);
    const int32_t pass = FirstAreaWhere([](int32_t kind) { return kind == CrapsRules::PassLine; });
    struct Step
    {
        int32_t area;
        int32_t change;
        int32_t slot;
        int32_t bank;
    };
    // The steps build on each other: 5000 - 41 - 3 = 4956, then + 41 = 4997, - 25 = 4972, and + 25
    // = 4997 again. Reordering them changes the expected banks.
    const Step steps[] = {
        {lay, 41, 41, 4956},  // $3 commission
        {lay, -41, 0, 4997},  // the commission stays with the house
        {pass, 25, 25, 4972}, // no commission off the buy and lay
        {pass, -60, 0, 4997}, // a take-back larger than the slot returns only the slot
        {pass, -10, 0, 4997}, // nothing left to take back
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.change);
        Play(SlotTableORVO::kBet, step.area, step.change, kBob);
        EXPECT_EQ(adapter->Seat(1).AmountOn(step.area), step.slot);
        EXPECT_EQ(adapter->Seat(1).bank, step.bank);
        EXPECT_EQ(core->GetBank(), step.bank);
    }
    // A confirmation of a slot's whole 32 bits: its commission on top is summed past 32 bits.
    Play(SlotTableORVO::kBet, lay, INT32_MAX, kCy);
    // 900 - 2147483647 still fits in 32 bits; the commission takes the sum below the range, and
    // the bank stops at INT32_MIN instead of wrapping to a positive amount.
    EXPECT_EQ(adapter->Seat(2).AmountOn(lay), INT32_MAX);
    EXPECT_EQ(adapter->Seat(2).bank, INT32_MIN);
    EXPECT_EQ(test_support::tableBoxes, std::vector<std::string>{});
}

TEST_F(CrapsOnlineTest, ConfirmationsOfNobodyOrNowhereChangeNothing)
{
    // With no seat flagged there is nobody to book the bet to, and the adapter answers with a
    // single no-seat message.
    Play(SlotTableORVO::kBet, 0, 25, {});
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].first, SlotTableORVO::kNoSeatKind);
    for (int32_t area : {84, 200, -1})
        Play(SlotTableORVO::kBet, area, 25, kCy);
    // A 26th area finds no free slot.
    for (int32_t area = 0; area < 26; ++area)
        Play(SlotTableORVO::kBet, area, 1, kCy);
    // Exactly 25 of the 26 one-dollar bets are charged, and the last one costs nothing because it
    // could not be recorded.
    EXPECT_EQ(adapter->Seat(2).bank, 900 - 25);
    EXPECT_EQ(adapter->Seat(2).AmountOn(25), 0);
    // kDone in the area's place makes this a done signal; the 17 with it is not money, so the bank
    // stays at 875.
    Play(SlotTableORVO::kBet, SlotTableORVO::kDone, 17, kCy);
    EXPECT_EQ(adapter->Seat(2).done, 1);
    EXPECT_EQ(adapter->Seat(2).bank, 875);
}

TEST_F(CrapsOnlineTest, ARollSavesTheServersBankAndShowsOnlyDiceAndPointsThatExist)
{
    struct Case
    {
        uint8_t die1, die2, point;
        int32_t shown1, shown2, shownPoint;
    };
    // A die outside 1 to 6 shows as 1, and a point that is not a point number, such as 7, 11 or
    // 255, shows as 0.
    const Case cases[] = {
        {3, 5, 8, 3, 5, 8}, {0, 7, 7, 1, 1, 0}, {6, 6, 255, 6, 6, 0}, {2, 2, 11, 2, 2, 0}};
    for (const Case& c : cases)
    {
        std::array<SlotSeatRecord, 4> seats{};
        for (int32_t seat = 0; seat < 4; ++seat)
            seats[seat] = adapter->Seat(seat);
        // The server's bank replaces the local one as it stands; the 150 on the winning slot is
        // not added on top.
        seats[1].bank = 5150;
        seats[1].areas[0] = 0;
        seats[1].amounts[0] = 150;
        seats[1].results[0] = CrapsORVO::kWon;
        Server(SlotTableORVO::kPlayMessageKind,
               State(seats, SlotTableORVO::kResult, c.die1, c.die2, c.point));
        EXPECT_EQ(adapter->GetDie1(), c.shown1);
        EXPECT_EQ(adapter->GetDie2(), c.shown2);
        EXPECT_EQ(adapter->GetPoint(), c.shownPoint);
        EXPECT_EQ(core->GetBank(), 5150);
    }
    // A short roll is no roll.
    std::vector<uint8_t> shortRoll = State({}, SlotTableORVO::kResult, 4, 4, 4);
    // One byte short, the whole message is refused, so the die still shows the 2 of the last case.
    shortRoll.pop_back();
    Server(SlotTableORVO::kPlayMessageKind, shortRoll);
    EXPECT_EQ(adapter->GetDie1(), 2);
}

TEST_F(CrapsOnlineTest, AStateAboutAnotherSeatChangesThatSeatAloneAndTheOwnIsAppliedWhole)
{
    std::array<SlotSeatRecord, 4> seats{Player(0, "Ann", 300), adapter->Seat(1), adapter->Seat(2),
                                        Player(3, "Dee", 40)};
    // Only Dee is marked as changed, so Ann's record in the same message must be passed over and
    // seat 0 stays empty.
    seats[3].changed = 1;
    Server(SlotTableORVO::kStateKind, State(seats));
    EXPECT_EQ(adapter->Seat(3).bank, 40);
    EXPECT_FALSE(adapter->Seat(0).IsOccupied());

    // Now the local seat is the changed one, so all four records are taken, and Ann appears from
    // the same data that was skipped before.
    seats[1].changed = 1;
    seats[1].bank = 777;
    seats[3].changed = 0;
    Server(SlotTableORVO::kStateKind, State(seats));
    EXPECT_EQ(adapter->Seat(0).bank, 300);
    EXPECT_EQ(adapter->Seat(1).bank, 777);
}

TEST_F(CrapsOnlineTest, ANewerPeerEndsTheGameOnceTheHandlerIsDone)
{
    // Version 10 is still accepted and 11 is the first to count as newer. After that the core has
    // let go of the adapter, so the checks look at the core and the game instead.
    Join(Player(3, "Dee", 100, 10));
    EXPECT_EQ(OutOfDateVersion, 0);
    Join(Player(3, "Dee", 100, 11));
    EXPECT_EQ(OutOfDateVersion, 1);
    ASSERT_EQ(test_support::tableBoxes.size(), 1u);
    EXPECT_NE(test_support::tableBoxes[0].find("Dravo Internet Craps"), std::string::npos);
    EXPECT_EQ(core->GetAdapter(), nullptr);
    EXPECT_EQ(TheGame->GetRequestedRoom(), ORVO::kWaitingRoom);
}

TEST_F(CrapsOnlineTest, BetsAreSentOnlyWhileBettingIsOpenAndDoneCarriesARandomNumber)
{
    adapter->SendBet(3, 25);
    EXPECT_TRUE(Sent().empty());
    Play(SlotTableORVO::kOpenBetting, 30, 0, {0, 1, 1, 0});
    // A take-back goes out unchanged, although Bob has nothing on area 3.
    adapter->SendBet(3, -10);
    // Broke, an added bet would go out as nothing or a take-back: it stays home.
    Play(SlotTableORVO::kPartialBank, 0, 0, kBob);
    adapter->SendBet(4, 25);
    adapter->SendDone();
    const auto sent = Sent();
    // Four sends were tried and two went out: the bet before opening and the bet without money are
    // missing.
    ASSERT_EQ(sent.size(), 2u);
    TablePlay bet;
    TablePlay done;
    ASSERT_TRUE(bet.Read(sent[0].second));
    ASSERT_TRUE(done.Read(sent[1].second));
    EXPECT_EQ(sent[0].first, SlotTableORVO::kPlayKind);
    EXPECT_EQ(bet.value, 3);
    EXPECT_EQ(bet.second, -10);
    // 255 in the area's place marks the done message, and its second value is a draw from 0 to 37.
    // The seat counts as done at once, without waiting for a confirmation.
    EXPECT_EQ(done.value, 255);
    EXPECT_GE(done.second, 0);
    EXPECT_LT(done.second, 38);
    EXPECT_EQ(adapter->Seat(1).done, 1);
}
} // namespace

namespace
{
// The adapter over a real table, with a round script of no states of its own.
class CrapsOnlineTableTest : public craps_test::CrapsTableTest
{
protected:
    // The empty script keeps the table from playing rounds by itself, so it changes only through
    // the messages and calls of a test. The seats are prepared before the adapter exists and the
    // players join.
    void SetUp() override
    {
        CrapsTableTest::SetUp();
        craps->SetRoundScript(&round);
        for (int32_t seat = 0; seat < 4; ++seat)
            Seat(seat).PrepareForTable();
        adapter = std::make_unique<CrapsORVO>(&core);
        for (int32_t seat : {1, 2})
            adapter->HandleServerMessage(0, SlotTableORVO::kPlayerKind,
                                         Player(seat, kNames[seat], 5000).Write(kSeat));
    }

    // The adapter goes while the table is still standing, and the table drops its pointer to the
    // script before the base class tears it down and round is destroyed.
    void TearDown() override
    {
        adapter->Shutdown();
        adapter.reset();
        craps->SetRoundScript(nullptr);
        CrapsTableTest::TearDown();
    }

    // Calls the handler directly, so the message has been dealt with when this returns.
    void Play(uint32_t kind, int32_t value, int32_t second, std::array<uint8_t, 4> flags)
    {
        TablePlay play{kind, value, second, flags};
        const auto bytes = play.Write();
        adapter->HandleServerMessage(0, SlotTableORVO::kPlayMessageKind,
                                     {bytes.begin(), bytes.end()});
    }

    // Returns copies; editing them changes nothing until they are sent back in a state.
    std::array<SlotSeatRecord, 4> Seats() const
    {
        std::array<SlotSeatRecord, 4> seats{};
        for (int32_t seat = 0; seat < 4; ++seat)
            seats[seat] = adapter->Seat(seat);
        return seats;
    }

    kelScript round;
    ORVO core;
    std::unique_ptr<CrapsORVO> adapter;
};

TEST_F(CrapsOnlineTableTest, APlayersDoneLightShowsOnlyWhileBettingIsOpenAndItIsDone)
{
    // Refreshes the badges first, so that each check sees the seats as they are after the latest
    // message.
    const auto lit = [this](int32_t seat)
    {
        adapter->UpdateDoneBadges();
        return Seat(seat).GetBadge()->IsVisible();
    };
    ASSERT_NE(Seat(1).GetBadge(), nullptr);
    EXPECT_FALSE(lit(1));
    Play(SlotTableORVO::kOpenBetting, 30, 0, {0, 1, 1, 0});
    Play(SlotTableORVO::kBet, SlotTableORVO::kDone, 1, {0, 1, 0, 0});
    EXPECT_TRUE(lit(1));
    EXPECT_FALSE(lit(2)) << "still betting";
    EXPECT_FALSE(lit(3)) << "nobody there";
    // A new round puts the light out even though Bob had finished betting.
    Play(SlotTableORVO::kNewRound, 0, 0, {});
    EXPECT_FALSE(lit(1));
}

// A player the server seats shows the server's name on the character and on the plaque, not
// the local player's.
TEST_F(CrapsOnlineTableTest, AJoiningPlayerShowsTheServersNameOnThePlaque)
{
    adapter->HandleServerMessage(0, SlotTableORVO::kPlayerKind,
                                 Player(3, "Quill", 700).Write(kSeat));
    BoardCharacter& quill = *Seat(3).GetCharacter();
    EXPECT_STREQ(quill.GetName(), "Quill");
    EXPECT_STREQ(quill.GetPlaque()->GetFirstLine()->GetText(), "Quill");
    EXPECT_EQ(Bank(3), 700);
}

// Won money goes to the player's plaque, lost money to the house, a come bet to its seat's place
// on the point rolled; the bets are taken down only once the chips are there.
TEST_F(CrapsOnlineTableTest, SettledChipsSlideWhereTheServersResultsSendThem)
{
    const int32_t pass = FirstAreaWhere([](int32_t kind) { return kind == CrapsRules::PassLine; });
    const int32_t come = FirstAreaWhere([](int32_t kind) { return kind == CrapsRules::Come; });
    const int32_t field = FirstAreaWhere([](int32_t kind) { return kind == CrapsRules::Field; });
    std::array<SlotSeatRecord, 4> seats = Seats();
    const std::array<std::pair<int32_t, uint8_t>, 3> bets = {
        {{pass, CrapsORVO::kWon}, {field, CrapsORVO::kLost}, {come, CrapsORVO::kMoved}}};
    for (int32_t slot = 0; slot < 3; ++slot)
    {
        seats[1].areas[slot] = static_cast<uint8_t>(bets[slot].first);
        seats[1].amounts[slot] = 100;
    }
    // This state puts 100 on each of the three areas, so there are chips on the table for the
    // result to move.
    adapter->HandleServerMessage(0, SlotTableORVO::kStateKind, State(seats));
    for (int32_t slot = 0; slot < 3; ++slot)
        seats[1].results[slot] = bets[slot].second;
    // The winning slot comes back as 200, the stake of 100 together with 100 won.
    seats[1].amounts[0] = 200;
    adapter->HandleServerMessage(0, SlotTableORVO::kPlayMessageKind,
                                 State(seats, SlotTableORVO::kResult, 4, 4, 8));
    adapter->MoveChips();
    // Row 1 is Bob's seat. The positions have to be read between MoveChips and FinishChips, since
    // the latter takes the bets down.
    const auto chipAt = [this](int32_t area)
    {
        kelActor* chip = Area(area).GetBet(1, 0)->GetChipView(0);
        return std::pair{chip->GetX(), chip->GetY()};
    };
    const BoardCharacter& bob = *Seat(1).GetCharacter();
    EXPECT_EQ(chipAt(pass), (std::pair{bob.GetPlaqueX(), bob.GetPlaqueY()}));
    EXPECT_EQ(chipAt(field), (std::pair{85, 35}));
    int32_t x = 0;
    int32_t y = 0;
    ASSERT_TRUE(craps->GetComePointPosition(8, 1, x, y));
    EXPECT_EQ(chipAt(come), (std::pair{x, y}));
    // Finishing empties all three areas, and the come bet's 100 reappears on the area for point 8.
    // The table then takes messages again.
    adapter->FinishChips();
    EXPECT_EQ(Stake(pass, 1), 0);
    EXPECT_EQ(Stake(field, 1), 0);
    EXPECT_EQ(Stake(come, 1), 0);
    EXPECT_EQ(Stake(Craps::ComePointAreaFor(8), 1), 100);
    EXPECT_EQ(craps->IsReadyForMessages(), 1);
}
} // namespace
