#include "outside/server/PaigowTableDealer.h"

#include "engine/platform/ByteReader.h"
#include "tests/server/HallTableFixture.h"

#include <random>

namespace
{
using Dealer = PaigowTableDealer;
constexpr uint64_t kTurnMs = 1000;

struct PlayHeard
{
    uint32_t kind = 0;
    int32_t value = 0;
    int32_t second = 0;
    std::array<uint8_t, 4> flags{};
    std::vector<uint8_t> codes;
};

// The 35 codes 0x00-0x0C, 0x10-0x1C, 0x20-0x28: distinct cards of the deck.
std::array<uint8_t, Dealer::kDealt> OrderedDeal()
{
    std::array<uint8_t, Dealer::kDealt> codes{};
    for (int32_t i = 0; i < Dealer::kDealt; ++i)
        codes[i] = static_cast<uint8_t>((i / 13) << 4 | (i % 13));
    return codes;
}

class PaigowTableDealerTest : public test_support::HallTableFixture
{
protected:
    PaigowTableDealerTest() : HallTableFixture("Pai Gow $100", 81) {}

    void SetUp() override
    {
        HallTableFixture::SetUp();
        hall.SetDealerMaker(
            [this](const std::string& name, TableDesk& desk)
            {
                auto made = std::make_unique<Dealer>(name, desk, Dealer::Settings{kTurnMs, 0, 6});
                dealer = made.get();
                return made;
            });
    }

    Id Join(const std::string& user)
    {
        PaigowSeatRecord record;
        record.version = 1;
        record.picture = 9;
        return HallTableFixture::Join(user, record.Write());
    }

    void Play(Id client, uint32_t kind, int32_t value, int32_t second = 0)
    {
        std::vector<uint8_t> bytes(Dealer::kPlaySize, 0);
        for (int32_t shift = 0; shift < 4; ++shift)
        {
            bytes[shift] = static_cast<uint8_t>(kind >> (8 * shift));
            bytes[4 + shift] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * shift));
            bytes[8 + shift] = static_cast<uint8_t>(static_cast<uint32_t>(second) >> (8 * shift));
        }
        Send(client, 66, bytes);
    }

    static std::vector<PlayHeard> Plays(const std::vector<Heard>& heard, uint32_t kind)
    {
        std::vector<PlayHeard> plays;
        for (const Heard& record : heard)
        {
            if (record.kind != 81 || record.data.size() < 16)
                continue;
            ByteReader reader(record.data.data(), record.data.size());
            PlayHeard play;
            play.kind = reader.Read32();
            play.value = static_cast<int32_t>(reader.Read32());
            play.second = static_cast<int32_t>(reader.Read32());
            for (uint8_t& flag : play.flags)
                flag = reader.Read8();
            play.codes.assign(record.data.begin() + 16, record.data.end());
            if (play.kind == kind)
                plays.push_back(play);
        }
        return plays;
    }

    // Ann sits down alone and is asked for her bet.
    Id Seated()
    {
        const Id ann = Join("Ann");
        Tick(1);
        Hear(ann);
        return ann;
    }

    Dealer* dealer = nullptr;
};

// The newcomer gets the whole table, 280 bytes; the round asks for bets; the deal goes seven
// cards a place from the first place, the dealer's place 4 followed by seat 0.
TEST_F(PaigowTableDealerTest, TheDealGoesFromTheFirstPlace)
{
    const Id ann = Join("Ann");
    const std::vector<Heard> joined = Hear(ann);
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ(joined[0].kind, 80);
    ASSERT_EQ(joined[0].data.size(), Dealer::kStateSize);
    EXPECT_EQ(joined[0].data[4], 81);
    PaigowSeatRecord own;
    ASSERT_TRUE(own.Read(std::span(joined[0].data).subspan(72, 52)));
    EXPECT_EQ(std::string(own.name.data()), "Ann");
    EXPECT_EQ(own.bank, 5000);
    EXPECT_EQ(own.picture, 9);
    Tick(1);
    const std::vector<PlayHeard> asked = Plays(Hear(ann), Dealer::kRequestBet);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].value, 0);
    EXPECT_EQ(asked[0].flags, (std::array<uint8_t, 4>{1, 0, 0, 0}));

    const auto codes = OrderedDeal();
    dealer->LoadDeal(3, codes);
    Play(ann, Dealer::kBet, 100);
    const std::vector<Heard> heard = Hear(ann);
    const std::vector<PlayHeard> deal = Plays(heard, Dealer::kDeal);
    ASSERT_EQ(deal.size(), 1u);
    EXPECT_EQ(deal[0].value, 3);
    EXPECT_TRUE(std::equal(codes.begin(), codes.end(), deal[0].codes.begin()));
    for (int32_t card = 0; card < 7; ++card)
    {
        EXPECT_EQ(dealer->DealerCards()[card], codes[7 + card]);
        EXPECT_EQ(dealer->Seat(0).cards[card], codes[14 + card]);
    }
    const std::vector<PlayHeard> turn = Plays(heard, Dealer::kRequestHand);
    ASSERT_EQ(turn.size(), 1u);
    EXPECT_EQ(turn[0].flags, (std::array<uint8_t, 4>{1, 0, 0, 0}));
}

// A hand of the seat's own cards that keeps the five-card hand the stronger stands; any other
// is set the house way, as is one never sent.
TEST_F(PaigowTableDealerTest, TwoCardHandsAreChecked)
{
    const auto codes = OrderedDeal();
    // Seat 0 gets codes 0x00-0x06 (ace to seven of suit 0) from first place 0.
    struct Case
    {
        const char* what;
        int32_t first;
        int32_t second;
        bool stands;
    };
    const Case cases[] = {
        {"two of its own cards", 0x06, 0x05, true},
        {"a card of another seat", 0x06, 0x07, false},
        {"the same card twice", 0x06, 0x06, false},
        {"no card", -1, 300, false},
        {"unanswered", 0, 0, false},
    };
    const Id ann = Seated();
    for (const Case& c : cases)
    {
        dealer->LoadDeal(0, codes);
        Play(ann, Dealer::kBet, 100);
        Hear(ann);
        if (std::string(c.what) == "unanswered")
            Tick(kTurnMs);
        else
            Play(ann, Dealer::kHand, c.first, c.second);
        const std::vector<Heard> heard = Hear(ann);
        const std::vector<PlayHeard> hand = Plays(heard, Dealer::kHand);
        ASSERT_EQ(hand.size(), 1u) << c.what;
        if (c.stands)
            EXPECT_EQ(std::pair(hand[0].value, hand[0].second), std::pair(c.first, c.second))
                << c.what;
        else
        {
            PaigowAI ai;
            PaigowCode high = 0;
            PaigowCode low = 0;
            ai.SetHouseWay(codes.data(), high, low);
            const std::pair<int32_t, int32_t> houseWay(high, low);
            EXPECT_EQ(std::pair(hand[0].value, hand[0].second), houseWay) << c.what;
        }
        Tick(1);
        Hear(ann);
    }
    ExpectBalanced();
}

// A won round pays 95 to 100 on the stake, one half won is a push, none a loss.
TEST_F(PaigowTableDealerTest, ShowdownsPayLessTheHousesShare)
{
    struct Case
    {
        int32_t bet;
        bool high;
        bool low;
        int64_t cents;
    };
    const Case cases[] = {
        {100, true, true, 19500}, {100, true, false, 10000}, {100, false, true, 10000},
        {100, false, false, 0},   {25, true, true, 4800},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Dealer::ReturnCents(c.bet, c.high, c.low), c.cents) << c.bet;
}

// Bets outside the limits or the bank, or a second bet, are answered as no bet and move nothing.
TEST_F(PaigowTableDealerTest, HostileBetsMoveNothing)
{
    const Id ann = Seated();
    const Id bob = Join("Bob"); // not asked this round
    Hear(bob);
    Play(bob, Dealer::kBet, 100);
    EXPECT_EQ(books.Balance("Bob"), 500000);
    Play(ann, Dealer::kBet, 5001);
    const std::vector<PlayHeard> echo = Plays(Hear(ann), Dealer::kBet);
    ASSERT_EQ(echo.size(), 1u);
    EXPECT_EQ(echo[0].value, 0);
    Play(ann, Dealer::kBet, 100);
    EXPECT_EQ(books.Balance("Ann"), 500000);
    Play(ann, Dealer::kHand, 0, 1);
    EXPECT_EQ(books.Balance("Ann"), 500000);
    ExpectBalanced();
}

// Four players who bet and set hands at random, some of it hostile, over many rounds: the books
// balance and every showdown's banks are the accounts.
TEST_F(PaigowTableDealerTest, RandomPlayKeepsTheBooks)
{
    const char* names[] = {"Ann", "Bob", "Cy", "Di"};
    std::vector<Id> players;
    for (const char* name : names)
        players.push_back(Join(name));
    std::mt19937 random(8);
    int32_t showdowns = 0;
    for (int32_t pass = 0; dealer->RoundsPlayed() < 200; ++pass)
    {
        ASSERT_LT(pass, 200000) << "the table stalled";
        const size_t who = random() % players.size();
        if (random() % 2)
            Play(players[who], Dealer::kBet, static_cast<int32_t>(random() % 800));
        else
            Play(players[who], Dealer::kHand, dealer->Seat(who).cards[random() % 7],
                 dealer->Seat(who).cards[random() % 7]);
        if (random() % 8 == 0)
            Tick(kTurnMs);
        for (size_t i = 0; i < players.size(); ++i)
        {
            const std::vector<Heard> heard = Hear(players[i]);
            for (const Heard& record : heard)
                if (record.kind == 81 && record.data.size() == Dealer::kStateSize && i == 0)
                {
                    ++showdowns;
                    for (int32_t seat = 0; seat < 4; ++seat)
                    {
                        PaigowSeatRecord shown;
                        ASSERT_TRUE(shown.Read(std::span(record.data).subspan(72 + 52 * seat, 52)));
                        EXPECT_EQ(int64_t{shown.bank} * 100 + shown.cents,
                                  books.Balance(names[seat]));
                    }
                }
        }
    }
    EXPECT_GT(showdowns, 100);
    ExpectBalanced();
}
// A bettor who leaves after the deal is settled with the round, his hand set the house way; one
// who leaves before it gets his stake back.
TEST_F(PaigowTableDealerTest, DepartedBettorsAreSettled)
{
    const auto codes = OrderedDeal();
    const Id ann = Join("Ann");
    const Id bob = Join("Bob");
    const Id cy = Join("Cy");
    Tick(1);
    dealer->LoadDeal(0, codes);
    Play(cy, Dealer::kBet, 100);
    hall.Disconnect(cy);
    Play(bob, Dealer::kBet, 200);
    Play(ann, Dealer::kBet, 100);
    ASSERT_EQ(dealer->GetState(), Dealer::kSettingHands);
    // Ann's turn first; Bob leaves while he waits for his.
    hall.Disconnect(bob);
    Play(ann, Dealer::kHand, 0x06, 0x05);
    EXPECT_EQ(dealer->RoundsPlayed(), 1) << "the round ended without waiting for Bob";
    EXPECT_EQ(books.Balance("Cy"), 500000);
    const int64_t back = books.Balance("Bob") - 500000 + 20000;
    EXPECT_TRUE(back == 0 || back == 20000 || back == 39000) << "a loss, a push or a win: " << back;
    ExpectBalanced();
    Hear(ann);
}
} // namespace
