#include "outside/server/BjTableDealer.h"

#include "games/blackjack/BjPayout.h"
#include "outside/server/Accounts.h"
#include "outside/server/ServerHall.h"
#include "tests/server/BooksFixture.h"
#include "tests/server/HallTableFixture.h"
#include "tools/netbot/BotTable.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace
{
using Id = ServerHall::ClientId;
using test_support::Heard;

constexpr uint64_t kTurnMs = 1000;
constexpr uint8_t kPlayKind = 66;

std::vector<uint8_t> Play(uint32_t subKind, int32_t value)
{
    BjPlayRecord play;
    play.subKind = subKind;
    play.value = value;
    return TableDesk::Record(51, kPlayKind, play.Bytes());
}

// A blackjack table of the hall on real books, its clients' frames read back as the server's
// records, and a clock the test moves.
class BjTableDealerTest : public BooksFixture
{
protected:
    // A player with an account sits down and sends the seat record it is told to.
    Id Join(const std::string& user, std::vector<uint8_t> seatRecord = {})
    {
        const Id client = hall.Connect();
        EXPECT_TRUE(hall.Receive(client, ServerHall::kHello,
                                 ServerHall::HelloPayload(user, BotTable::kTable)));
        EXPECT_TRUE(
            hall.Receive(client, ServerHall::kSetData, ServerHall::BankWritePayload("5000")));
        if (seatRecord.empty())
        {
            BjSeatRecord record;
            record.version = 1;
            record.picture = 7;
            seatRecord = TableDesk::Record(51, 64, record.Bytes());
        }
        Send(client, seatRecord);
        dealer = table.Dealer();
        return client;
    }

    void Send(Id client, const std::vector<uint8_t>& record)
    {
        hall.Receive(client, ServerHall::kRecord, record);
    }

    // The server's records a client has been sent since the last look.
    std::vector<Heard> Hear(Id client) { return test_support::HeardBy(hall, client); }

    void Tick(uint64_t ms)
    {
        now += ms;
        hall.Tick(now);
    }

    // The play records of the sub-kind among what was heard.
    static std::vector<BjPlayRecord> Plays(const std::vector<Heard>& heard, uint32_t subKind)
    {
        std::vector<BjPlayRecord> plays;
        for (const Heard& record : heard)
            if (record.kind == 81 && record.data.size() == BjPlayRecord::kSize)
                if (auto play = BjPlayRecord::Read(record.data); play && play->subKind == subKind)
                    plays.push_back(*play);
        return plays;
    }

    // The bots sit down, when they are not seated yet, and play, one millisecond a pass, until
    // the condition holds; false when the table stalled instead.
    template <typename Until> bool PlayUntil(const std::vector<BjSeatBot>& bots, Until until)
    {
        for (size_t n = seated; n < bots.size(); ++n, ++seated)
            table.Seat(bots[n]);
        dealer = table.Dealer();
        for (const uint64_t end = now + 1'000'000; !until(); table.Pass(++now))
            if (now > end)
                return false;
        return true;
    }

    BotTable table{books, BjTableDealer::Settings{kTurnMs, 5}};
    ServerHall& hall = table.Hall();
    BjTableDealer* dealer = nullptr;
    uint64_t now = 1;
    size_t seated = 0;
};

// Three bots, one hostile, play hundreds of rounds: every showdown shows the cards each bot
// dealt itself from the same shoe, each bot's bank is its account, and the books balance.
TEST_F(BjTableDealerTest, BotsPlayManyRoundsOnTheSameCardsAndTheBooksBalance)
{
    const std::vector<BjSeatBot> bots{BjSeatBot(100, BjSeatBot::Manner::Valid),
                                      BjSeatBot(101, BjSeatBot::Manner::Hostile),
                                      BjSeatBot(102, BjSeatBot::Manner::Valid)};
    const auto after = [&] { return dealer && dealer->RoundsPlayed() >= 400; };
    ASSERT_TRUE(PlayUntil(bots, after)) << "the table stalled at round " << dealer->RoundsPlayed();
    for (int32_t n = 0; n < 3; ++n)
    {
        EXPECT_GT(table.Bot(n).Showdowns(), 300) << n;
        EXPECT_EQ(table.Bot(n).Mismatches(), 0) << n;
    }
    // The bots fall silent: the round in play ends on the clock, and the next one has no bets.
    for (const int32_t rounds = dealer->RoundsPlayed(); dealer->RoundsPlayed() < rounds + 2;)
        table.Pass(now += kTurnMs, true);
    for (int32_t n = 0; n < 3; ++n)
        EXPECT_EQ(table.Bot(n).LastBankCents(), books.Balance(BotTable::UserOf(n))) << n;
    ExpectBalanced();
}

// The seat record a client sends gives only its picture: the name, seat, version and bank the
// others see are the server's.
TEST_F(BjTableDealerTest, ASpoofedSeatRecordIsSeatedWithTheServersFigures)
{
    const Id ann = Join("Ann");
    Hear(ann);
    BjSeatRecord spoof;
    spoof.version = 11;
    spoof.seat = 3;
    spoof.picture = 200;
    spoof.bank = 999999;
    std::copy_n("Mallory", 7, spoof.name.begin());
    const Id bob = Join("Bob", TableDesk::Record(51, 64, spoof.Bytes()));

    const std::vector<Heard> toAnn = Hear(ann);
    ASSERT_FALSE(toAnn.empty());
    EXPECT_EQ(toAnn[0].kind, 82);
    const BjSeatRecord seen = *BjSeatRecord::Read(toAnn[0].data);
    EXPECT_EQ(std::string(seen.name.data()), "Bob");
    EXPECT_EQ(seen.seat, 1);
    EXPECT_EQ(seen.version, 1);
    EXPECT_EQ(seen.picture, BjSeatRecord::kDefaultPicture);
    EXPECT_EQ(seen.bank, 5000);
    EXPECT_EQ(seen.present, 1);

    const std::vector<Heard> toBob = Hear(bob);
    ASSERT_FALSE(toBob.empty());
    EXPECT_EQ(toBob[0].kind, 80) << "the newcomer gets the whole table";
    const BjTableState table = *BjTableState::Read(toBob[0].data);
    EXPECT_EQ(table.tableCode, 51);
    EXPECT_EQ(std::string(table.seats[0].name.data()), "Ann");
    EXPECT_EQ(table.seats[1].bank, 5000);
}

// Bets are taken only while betting is open, from an asked seat, within the table's limits and
// the bank; anything else moves no money, and a refused answer is echoed as no bet.
TEST_F(BjTableDealerTest, OnlyAnAskedBetWithinTheLimitsAndTheBankGoesToEscrow)
{
    const Id ann = Join("Ann");
    const Id bob = Join("Bob");
    Send(ann, Play(BjPlayRecord::kBet, 100));
    EXPECT_EQ(books.Balance("Ann"), 500000) << "betting is not open yet";
    Tick(1);
    const std::vector<BjPlayRecord> asked = Plays(Hear(ann), BjPlayRecord::kRequestBet);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].Names(0) && asked[0].Names(1));
    Hear(bob);

    struct Case
    {
        const char* what;
        std::vector<uint8_t> record;
    };
    const Case hostile[] = {
        {"unknown sub-kind", Play(77, 100)},
        {"insurance before the deal", Play(BjPlayRecord::kInsurance, 1)},
        {"an action out of turn", Play(BjPlayRecord::kAction, 1)},
        {"a short play record", TableDesk::Record(51, kPlayKind, std::vector<uint8_t>(15, 2))},
        {"an oversize play record", TableDesk::Record(51, kPlayKind, std::vector<uint8_t>(900, 2))},
        {"a server kind", TableDesk::Record(51, 81, Play(BjPlayRecord::kBet, 100))},
        {"a length that lies",
         []
         {
             auto r = Play(BjPlayRecord::kBet, 100);
             r[0] = 3;
             return r;
         }()},
    };
    for (const Case& bad : hostile)
    {
        Send(ann, bad.record);
        EXPECT_EQ(books.Balance("Ann"), 500000) << bad.what;
        EXPECT_TRUE(dealer->IsWaitingFor(0)) << bad.what;
    }
    Send(ann, Play(BjPlayRecord::kBet, -100));
    EXPECT_FALSE(dealer->IsWaitingFor(0)) << "a refused bet answers the ask";
    std::vector<BjPlayRecord> echoes = Plays(Hear(bob), BjPlayRecord::kBet);
    ASSERT_EQ(echoes.size(), 1u);
    EXPECT_EQ(echoes[0].value, 0);
    Send(ann, Play(BjPlayRecord::kBet, 100));
    EXPECT_EQ(books.Balance("Ann"), 500000) << "one answer a seat";

    Send(bob, Play(BjPlayRecord::kBet, 100));
    EXPECT_EQ(books.Balance("Bob"), 490000);
    EXPECT_EQ(books.Check().escrow, 10000);
    echoes = Plays(Hear(bob), BjPlayRecord::kBet);
    ASSERT_EQ(echoes.size(), 1u) << "the bettor hears its own bet, and deducts it then";
    EXPECT_TRUE(echoes[0].Names(1));
    EXPECT_EQ(echoes[0].value, 100);
    ExpectBalanced();
}

// An action the rules do not allow takes no card and no money, and a stream of them does not
// hold the seat's turn past its time.
TEST_F(BjTableDealerTest, RefusedActionsMoveNothingAndHoldNoTurn)
{
    const Id ann = Join("Ann");
    const Id bob = Join("Bob");
    bool found = false;
    for (int32_t turn = 0; turn < 200 && !found; ++turn)
    {
        Tick(kTurnMs);
        if (dealer->State().phase == BjTableState::kBetting && dealer->IsWaitingFor(0))
            Send(ann, Play(BjPlayRecord::kBet, 100));
        const auto& hand = dealer->State().seats[0].hands[0];
        if (dealer->State().phase == BjTableState::kActions && dealer->IsWaitingFor(0) &&
            !dealer->State().seats[0].IsNatural() &&
            BjWireBytes::CardValue(hand[0]) != BjWireBytes::CardValue(hand[1]))
            found = true;
    }
    ASSERT_TRUE(found) << "Ann never had a plain hand to play";
    const uint8_t shoeIndex = dealer->State().shoeIndex;
    const int64_t bank = books.Balance("Ann");
    Hear(bob);
    Tick(kTurnMs / 2);
    for (const int32_t action :
         {9, -2, int32_t{BjTableState::kAnnounce}, int32_t{BjTableState::kSplit}})
        Send(ann, Play(BjPlayRecord::kAction, action));
    EXPECT_EQ(dealer->State().shoeIndex, shoeIndex);
    EXPECT_EQ(books.Balance("Ann"), bank);
    EXPECT_TRUE(Plays(Hear(bob), BjPlayRecord::kAction).empty()) << "nothing refused is echoed";
    Tick(kTurnMs / 2 + 1);
    EXPECT_FALSE(dealer->IsWaitingFor(0) && dealer->State().phase == BjTableState::kActions)
        << "the turn ended on time";
}

// Limits at $100: 100 to 5,000, and never more than the bank.
TEST_F(BjTableDealerTest, BetsOutsideTheLimitsOrTheBankAreRefused)
{
    const Id ann = Join("Ann");
    Tick(1);
    EXPECT_EQ(dealer->Minimum(), 100);
    EXPECT_EQ(dealer->Maximum(), 5000);
    struct Case
    {
        int32_t dollars;
        int64_t escrow;
    };
    // Each case is one round: the bet, then the round runs out on the clock.
    for (const Case& bet : {Case{99, 0}, Case{5001, 0}, Case{100, 10000}})
    {
        while (!dealer->IsWaitingFor(0) || dealer->State().phase != BjTableState::kBetting)
            Tick(kTurnMs);
        const int64_t before = books.Balance("Ann");
        Send(ann, Play(BjPlayRecord::kBet, bet.dollars));
        EXPECT_EQ(before - books.Balance("Ann"), bet.escrow) << bet.dollars;
        Hear(ann);
    }
    ExpectBalanced();
}

// A client holding no stake answers each close of the betting with a bet of nothing when it reads
// it; one that reads late must not see those answers taken for its next bet, nor its real bet
// refused for them.
TEST_F(BjTableDealerTest, LateAnswersToClosedBettingAreNoBetOfALaterRound)
{
    const Id ann = Join("Ann");
    const Id bob = Join("Bob");
    const auto nextBetting = [&]
    {
        while (!dealer->IsWaitingFor(1) || dealer->State().phase != BjTableState::kBetting)
            Tick(kTurnMs);
    };
    // Two rounds in which Bob says nothing: he owes an answer to each close.
    for (int32_t round = 0; round < 2; ++round)
    {
        nextBetting();
        Send(ann, Play(BjPlayRecord::kBet, 100));
        Tick(kTurnMs);
    }
    nextBetting();
    for (int32_t close = 0; close < 2; ++close)
    {
        Send(bob, Play(BjPlayRecord::kBet, 0));
        EXPECT_TRUE(dealer->IsWaitingFor(1)) << "the answer to close " << close;
    }
    Send(bob, Play(BjPlayRecord::kBet, 100));
    EXPECT_EQ(books.Balance("Bob"), 490000);
    EXPECT_FALSE(dealer->IsWaitingFor(1));

    // Having bet, Bob owes no answer: a bet of nothing later is his answer to that round.
    Send(ann, Play(BjPlayRecord::kBet, 100));
    nextBetting();
    Send(bob, Play(BjPlayRecord::kBet, 0));
    EXPECT_FALSE(dealer->IsWaitingFor(1));
    Hear(ann);
    Hear(bob);
    ExpectBalanced();
}

// A seat that never answers bets nothing, insures nothing and stands; one that leaves in the
// middle of its turn stands where it is and is settled with the round, and the others play on.
TEST_F(BjTableDealerTest, SilentAndDepartedSeatsNeverStallTheTable)
{
    const Id ann = Join("Ann");
    const Id bob = Join("Bob");
    Tick(1);
    Send(ann, Play(BjPlayRecord::kBet, 100));
    Send(bob, Play(BjPlayRecord::kBet, 200));
    ASSERT_NE(dealer->State().phase, BjTableState::kBetting);
    // Whatever the deal, the clock alone ends the round.
    bool left = false;
    for (int32_t i = 0; i < 20 && dealer->RoundsPlayed() == 0; ++i)
    {
        if (!left && dealer->IsWaitingFor(1) && dealer->State().phase == BjTableState::kActions)
            hall.Disconnect(bob), left = true;
        Tick(kTurnMs);
    }
    EXPECT_TRUE(left) << "Bob left in his turn";
    EXPECT_GE(dealer->RoundsPlayed(), 1);
    EXPECT_EQ(books.Check().escrow, 0);
    ExpectBalanced();

    // Ann sits alone now and, silent, bets nothing: rounds go by and her bank stays.
    Hear(ann);
    const int64_t bank = books.Balance("Ann");
    const int32_t rounds = dealer->RoundsPlayed();
    Tick(kTurnMs);
    Tick(kTurnMs);
    EXPECT_GT(dealer->RoundsPlayed(), rounds);
    EXPECT_EQ(books.Balance("Ann"), bank);
    EXPECT_FALSE(Plays(Hear(ann), BjPlayRecord::kResetRound).empty());
}

// Against the dealer's ace a seat may insure for half its bet, which goes to escrow at once.
TEST_F(BjTableDealerTest, InsuranceAgainstAnAceCostsHalfTheBet)
{
    const Id ann = Join("Ann");
    bool insured = false;
    for (int32_t turn = 0; turn < 5000 && !insured; ++turn)
    {
        Tick(kTurnMs);
        if (!dealer->IsWaitingFor(0))
            continue;
        if (dealer->State().phase == BjTableState::kBetting)
            Send(ann, Play(BjPlayRecord::kBet, 100));
        if (dealer->State().phase != BjTableState::kInsurance)
            continue;
        Hear(ann);
        const int64_t escrow = books.Check().escrow;
        Send(ann, Play(BjPlayRecord::kInsurance, 1));
        EXPECT_EQ(books.Check().escrow - escrow, 5000);
        const std::vector<BjPlayRecord> echoes = Plays(Hear(ann), BjPlayRecord::kInsurance);
        ASSERT_FALSE(echoes.empty());
        EXPECT_EQ(echoes[0].value, 1);
        insured = true;
    }
    EXPECT_TRUE(insured) << "no ace showed";
    for (int32_t turn = 0; turn < 10; ++turn)
        Tick(kTurnMs);
    ExpectBalanced();
}

// The shoe holds six decks, is the same for the same seed, and is shuffled again once half of it
// has been dealt, at the start of a round.
TEST_F(BjTableDealerTest, TheShoeIsSixDecksRenewedAtTheHalf)
{
    const std::vector<BjSeatBot> bots{BjSeatBot(5, BjSeatBot::Manner::Valid)};
    ASSERT_TRUE(PlayUntil(bots, [&] { return dealer && dealer->RoundsPlayed() == 1; }));
    std::map<uint8_t, int32_t> cards;
    for (uint8_t card : dealer->State().shoe)
        ++cards[card];
    EXPECT_EQ(cards.size(), 52u);
    for (const auto& [card, count] : cards)
        EXPECT_EQ(count, 6) << int{card};
    const auto first = dealer->State().shoe;
    ASSERT_TRUE(PlayUntil(bots, [&] { return dealer->State().shoe != first; }));
    EXPECT_NE(dealer->State().shoe, first);
    EXPECT_LT(dealer->State().shoeIndex, 16) << "renewed at a round's start";
}

// What a seat gets back, in cents, by its hands' results.
TEST(BjPayoutTest, TheTablePaysByTheOddsToTheCent)
{
    struct Case
    {
        const char* what;
        int32_t bet;
        std::array<uint8_t, 4> results;
        std::array<uint8_t, 4> doubled;
        bool insured;
        bool dealerNatural;
        int64_t back;
    };
    const Case cases[] = {
        {"a natural pays 3 to 2", 25, {5}, {}, false, false, 6250},
        {"a win pays even money", 25, {3}, {}, false, false, 5000},
        {"a push gives the stake back", 25, {2}, {}, false, false, 2500},
        {"a loss gives nothing", 25, {4}, {}, false, false, 0},
        {"a surrender gives half", 25, {7}, {}, false, false, 1250},
        {"a doubled win", 25, {3}, {1}, false, false, 10000},
        {"split hands each settle", 100, {3, 4, 2}, {0, 1, 0}, false, false, 30000},
        {"insurance pays 2 to 1 on the dealer's natural", 25, {4}, {}, true, true, 3750},
        {"insurance lost", 25, {3}, {}, true, false, 5000},
    };
    for (const Case& c : cases)
    {
        BjSeatRecord record;
        record.bet = c.bet;
        record.insurance = c.insured;
        for (int32_t hand = 0; hand < 4; ++hand)
        {
            record.result[hand] = c.results[hand];
            record.doubled[hand] = c.doubled[hand];
            record.hands[hand][0] = c.results[hand] ? BjWireBytes::CardByte(9, 0) : 0;
        }
        EXPECT_EQ(BjPayout::ReturnCents(record, c.dealerNatural), c.back) << c.what;
    }
}

TEST(BjPayoutTest, HandsAreJudgedAgainstTheDealer)
{
    const auto card = [](int32_t rank) { return BjWireBytes::CardByte(rank - 1, 1); };
    struct Case
    {
        const char* what;
        std::vector<uint8_t> own;
        std::vector<uint8_t> dealer;
        uint8_t result;
    };
    const Case cases[] = {
        {"a natural", {card(1), card(13)}, {card(10), card(7)}, BjSeatRecord::kBlackjack},
        {"naturals push", {card(1), card(13)}, {card(10), card(1)}, BjSeatRecord::kPush},
        {"the dealer's natural beats 21",
         {card(7), card(7), card(7)},
         {card(1), card(12)},
         BjSeatRecord::kLoss},
        {"the dealer busts", {card(10), card(2)}, {card(10), card(6), card(9)}, BjSeatRecord::kWin},
        {"higher wins", {card(10), card(9)}, {card(10), card(8)}, BjSeatRecord::kWin},
        {"equal pushes", {card(10), card(8)}, {card(9), card(9)}, BjSeatRecord::kPush},
        {"a soft 18 loses to 19", {card(1), card(7)}, {card(10), card(9)}, BjSeatRecord::kLoss},
    };
    for (const Case& c : cases)
    {
        BjSeatRecord record;
        std::copy(c.own.begin(), c.own.end(), record.hands[0].begin());
        std::array<uint8_t, BjTableState::kDealerCards> dealer{};
        std::copy(c.dealer.begin(), c.dealer.end(), dealer.begin());
        EXPECT_EQ(BjPayout::HandResult(record, 0, dealer), c.result) << c.what;
    }
}
} // namespace
