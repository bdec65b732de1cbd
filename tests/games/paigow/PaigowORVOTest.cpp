#include "games/paigow/PaigowORVO.h"

#include "games/paigow/PaigowCode.h"
#include "tests/games/paigow/PaigowTableFixture.h"
#include "tests/online/OnlineTableFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace
{
// The i-th card of the pack in suit order: 35 distinct codes.
uint8_t CardAt(int32_t i)
{
    return static_cast<uint8_t>(((i / 13) << 4) | (i % 13));
}

class PaigowOnlineTest : public test_support::OnlineTableTest<PaigowORVO>
{
protected:
    void SetUp() override
    {
        OnlineTableTest::SetUp();
        PaigowSeatRecord own;
        own.seat = 1;
        own.occupied = 1;
        own.version = 1;
        own.bank = 5000;
        Server(kPlayerKind, own.Write());
    }

    void Message(uint32_t kind, int32_t value, int32_t second, std::array<uint8_t, 4> flags,
                 const std::vector<uint8_t>& rest = {})
    {
        std::vector<uint8_t> bytes(PaigowORVO::kPlaySize);
        for (int32_t shift = 0; shift < 4; ++shift)
        {
            bytes[shift] = static_cast<uint8_t>(kind >> (8 * shift));
            bytes[4 + shift] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * shift));
            bytes[8 + shift] = static_cast<uint8_t>(static_cast<uint32_t>(second) >> (8 * shift));
        }
        std::copy(flags.begin(), flags.end(), bytes.begin() + 12);
        std::copy(rest.begin(), rest.end(), bytes.begin() + 16);
        Server(kPlayKind, bytes);
    }

    static std::set<int8_t> Held(const std::array<int8_t, 7>& cards)
    {
        return {cards.begin(), cards.end()};
    }

    static constexpr uint8_t kPlayKind = 81;
    static constexpr uint8_t kPlayerKind = 82;
};

TEST_F(PaigowOnlineTest, TheTableCodeNeedsPaiGowInTheOptionAndTheLastStakesMatchWins)
{
    const std::pair<const char*, int16_t> cases[] = {
        {"Pai Gow $25", 80},   {"Pai Gow $100", 81},   {"Pai Gow $500", 82},
        {"Pai Gow $2500", 83}, {"Pai Gow $2,500", 83}, {"Craps $100", -1},
    };
    for (const auto& [option, code] : cases)
    {
        service.game = option;
        adapter->SetUpTable();
        EXPECT_EQ(adapter->GetTableCode(), code) << option;
    }
}

TEST_F(PaigowOnlineTest, TheDealStartsAtTheFirstPlaceAndSkipsCardsThatAreNoneOrDealtTwice)
{
    std::vector<uint8_t> codes(35);
    for (int32_t i = 0; i < 35; ++i)
        codes[i] = CardAt(i);
    Message(PaigowORVO::kDeal, 3, 0, {1, 1, 1, 1}, codes);
    const std::array<int32_t, 5> firstCardOf = {14, 21, 28, 0, 7};
    for (int32_t place = 0; place < 5; ++place)
    {
        std::set<int8_t> expected;
        for (int32_t i = 0; i < 7; ++i)
            expected.insert(static_cast<int8_t>(CardAt(firstCardOf[place] + i)));
        EXPECT_EQ(Held(adapter->Cards(place)), expected) << place;
        const auto& cards = adapter->Cards(place);
        EXPECT_TRUE(std::is_sorted(cards.begin(), cards.end(),
                                   [](int8_t a, int8_t b)
                                   { return PaigowCodeValue(a) > PaigowCodeValue(b); }));
    }
    codes[8] = codes[1];
    codes[9] = 0x4F;
    Message(PaigowORVO::kDeal, 0, 0, {1, 1, 1, 1}, codes);
    EXPECT_EQ(std::count(adapter->Cards(1).begin(), adapter->Cards(1).end(), -1), 2);
    // No such place: no deal.
    Message(PaigowORVO::kDeal, 5, 0, {1, 1, 1, 1}, codes);
    EXPECT_EQ(std::count(adapter->Cards(1).begin(), adapter->Cards(1).end(), -1), 2);
}

TEST_F(PaigowOnlineTest, BetsLowerTheBankAndOnlyTheSeatsOwnCardsMakeItsLowHand)
{
    Message(PaigowORVO::kBet, 200, 0, {0, 1, 0, 0});
    EXPECT_EQ(adapter->Seat(1).bank, 4800);
    EXPECT_EQ(core->GetBank(), 4800);
    Message(PaigowORVO::kBet, 200, 0, {});
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].first, 65);

    std::vector<uint8_t> codes(35);
    for (int32_t i = 0; i < 35; ++i)
        codes[i] = CardAt(i);
    Message(PaigowORVO::kDeal, 1, 0, {0, 1, 0, 0}, codes);
    const int8_t mine = static_cast<int8_t>(CardAt(0));
    const int8_t also = static_cast<int8_t>(CardAt(1));
    const int8_t theirs = static_cast<int8_t>(CardAt(7));
    for (const auto& [first, second] : {std::pair{mine, theirs}, {mine, mine}})
    {
        Message(PaigowORVO::kHand, first, second, {0, 1, 0, 0});
        EXPECT_EQ(adapter->Seat(1).lowHand[0], -1);
    }
    Message(PaigowORVO::kHand, also, mine, {0, 1, 0, 0});
    EXPECT_EQ(adapter->Seat(1).lowHand, (std::array<int8_t, 2>{also, mine}));
}

TEST_F(PaigowOnlineTest, ANewerPeerEndsTheGame)
{
    PaigowSeatRecord peer;
    peer.seat = 2;
    peer.occupied = 1;
    peer.version = 11;
    Server(kPlayerKind, peer.Write());
    EXPECT_EQ(OutOfDateVersion, 1);
    EXPECT_EQ(core->GetAdapter(), nullptr);
}
} // namespace

namespace
{
class PaigowOnlineTableTest : public paigow_table::PaigowTableTest
{
};

// The seat the core calls its own is seat 0 of a core without a session.
TEST_F(PaigowOnlineTableTest, TheOwnRecordFromTheServerTurnsOnTheLowHandCheckAndTheContinueButton)
{
    Sit();
    ORVO core;
    PaigowORVO adapter(&core);
    table->SetOption(Paigow::kVerifyLowHand, 0);
    table->SetOption(Paigow::kContinueButton, 0);
    PaigowSeatRecord record;
    record.occupied = 1;
    record.version = 1;
    record.seat = 2;
    adapter.HandleServerMessage(0, 82, record.Write());
    EXPECT_EQ(table->GetOption(Paigow::kVerifyLowHand), 0);
    record.seat = 0;
    adapter.HandleServerMessage(0, 82, record.Write());
    EXPECT_EQ(table->GetOption(Paigow::kVerifyLowHand), 1);
    EXPECT_EQ(table->GetOption(Paigow::kContinueButton), 1);
    adapter.Shutdown();
}
} // namespace
