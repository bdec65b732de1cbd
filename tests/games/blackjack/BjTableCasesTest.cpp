#include "casino/bank/CasinoBet.h"
#include "games/blackjack/BjAI.h"
#include "games/blackjack/BjDealer.h"
#include "tests/games/blackjack/BjTableFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
using bj_table::BjTableTest;
using bj_table::Cents;

class BjTableCasesTest : public BjTableTest
{
protected:
    void SetUp() override
    {
        BjTableTest::SetUp();
        Casino();
        SetRuleByte(BjRules::kDecksByte, 6);
        SetRuleByte(BjRules::kDealerVoiceByte, 0);
        EnterTable();
    }

    // The phases and states the round passes through, to its end.
    void PlayRound(std::vector<int32_t>& phases, std::vector<int32_t>& states)
    {
        const bool ended = RunUntil(
            [&]
            {
                if (phases.empty() || phases.back() != Table().GetPhase())
                    phases.push_back(Table().GetPhase());
                if (states.empty() || states.back() != State())
                    states.push_back(State());
                return State() == Bj::kRoundOverState;
            });
        ASSERT_TRUE(ended);
    }

    static bool Visits(const std::vector<int32_t>& states, int32_t state)
    {
        return std::find(states.begin(), states.end(), state) != states.end();
    }
};

// A dealer's blackjack under an ace goes through the insurance offers and ends the round after
// their settlement; under a ten it is shown at once and the seats are settled. Neither plays a
// decision; a natural pushes, every other hand loses its stake.
TEST_F(BjTableCasesTest, DealerBlackjackUnderAnAceAndUnderATen)
{
    struct Case
    {
        int32_t hole;
        int32_t up;
        std::vector<int32_t> phases;
    };
    const Case cases[] = {
        {10,
         11,
         {Bj::kDealing, Bj::kUpCardCheck, Bj::kInsuranceOffers, Bj::kInsuranceSettlement,
          Bj::kRoundOver}},
        {11,
         10,
         // The dealer's blackjack phase turns to the settlement within its own step.
         {Bj::kDealing, Bj::kUpCardCheck, Bj::kSettlement, Bj::kRoundOver}},
    };
    SetRuleByte(BjRules::kInsuranceByte, 1);
    for (const Case& c : cases)
    {
        // Seat 0 has a natural; seats 1 to 3 hold 20, 19 and 12.
        DealFrom({11, 10, 10, 10, c.hole, 10, 10, 9, 2, c.up});
        std::vector<int64_t> before;
        std::vector<int64_t> stakes;
        for (int32_t seat = 0; seat < Bj::kPlayerSeats; ++seat)
        {
            stakes.push_back(Cents(Table().GetCircle(seat)->GetBetAmount(0, 0)));
            before.push_back(Cents(Seat(seat).GetBank()->GetAmount()) + stakes.back());
        }
        std::vector<int32_t> phases;
        std::vector<int32_t> states;
        PlayRound(phases, states);
        EXPECT_EQ(phases, c.phases);
        EXPECT_FALSE(Visits(states, Bj::kStartActionState));
        EXPECT_EQ(Seat(0).GetHand().GetMarker(0), BjHand::kPushMarker);
        for (int32_t seat = 0; seat < Bj::kPlayerSeats; ++seat)
        {
            // Insurance (computer characters take it now and then) wins 2 to 1 here.
            const CasinoBet& insurance = Table().GetCircle(seat)->Bet(1);
            const int64_t won = 2 * Cents(insurance.GetPreviousAmount());
            const int64_t change = Cents(Seat(seat).GetBank()->GetAmount()) - before[seat];
            EXPECT_EQ(change - won, seat == 0 ? 0 : -stakes[seat]) << "seat " << seat;
        }
    }
}

// The dealer draws to 16 and stands on 17; a soft 17 draws only when the dealer hits soft 17.
TEST_F(BjTableCasesTest, DealerDrawsBySoftSeventeenRule)
{
    struct Case
    {
        int32_t hole;
        int32_t up;
        int32_t hitsSoft17;
        int32_t draws;
    };
    const Case cases[] = {{11, 6, 0, 0}, {11, 6, 1, 1}, {10, 7, 0, 0}, {10, 7, 1, 0},
                          {10, 6, 0, 1}, {9, 9, 1, 0},  {11, 5, 0, 1}};
    for (const Case& c : cases)
    {
        SetRuleByte(BjRules::kHitsSoft17Byte, static_cast<uint8_t>(c.hitsSoft17));
        // Seat 0 stands on a hard 20 and is still in the round.
        DealFrom({10, 10, 10, 10, c.hole, 10, 10, 10, 10, c.up});
        // Right after the hole card is turned, before the dealer's first draw.
        ASSERT_TRUE(RunUntil(
            [&] { return Table().GetPhase() == Bj::kDealerTurn && State() == Bj::kRevealState; },
            20000));
        EXPECT_EQ(Table().DealerMustDraw(), c.draws) << c.hole << "+" << c.up;
        ASSERT_TRUE(RunUntil([&] { return State() == Bj::kRoundOverState; }));
    }
}

// The dealer's line for each situation at the table as it stands.
TEST_F(BjTableCasesTest, DealerLinesBySituation)
{
    // Seats: 10 5, 10 A, A 5, 10 10; the dealer a six under an ace.
    DealFrom({10, 10, 11, 10, 6, 5, 11, 5, 10, 11});
    ASSERT_TRUE(RunUntil([&] { return Table().GetPhase() >= Bj::kUpCardCheck; }));
    struct Case
    {
        int32_t turn;
        int32_t situation;
        int32_t group;
    };
    const Case cases[] = {
        {0, 0, 52050},
        // Hard totals and a soft 21 by their value, a soft 16 by its hard count.
        {0, 1, 51997 + 15},
        {1, 1, 51997 + 21},
        {3, 1, 51997 + 20},
        {2, 1, 52017 + 6},
        {0, 2, 52150},
        {0, 5, 52325},
        {Bj::kDealerSeat, 5, 52125},
        {0, 6, 52250},
        {0, 4, 52100},
    };
    for (const Case& c : cases)
    {
        Table().SetTurn(c.turn);
        EXPECT_EQ(BjDealer::LineGroup(c.situation), c.group)
            << "turn " << c.turn << " situation " << c.situation;
    }
}
// Split hands are played from the newest down: the split-off hand takes its second card and
// stands before hand 0 gets its own.
TEST_F(BjTableCasesTest, SplitHandsPlayFromTheNewestDown)
{
    SetRuleByte(BjRules::kSplittingByte, BjRules::kSplitThrice);
    SetRuleByte(BjRules::kDoubleAfterSplitByte, 1);
    DealFrom({8, 10, 10, 10, 10, 8, 10, 10, 10, 6, 10, 9});
    ASSERT_TRUE(RunUntil([&] { return Table().GetPhase() == Bj::kDealerTurn; }, 20000));
    const BjHand& hand = Seat(0).GetHand();
    ASSERT_EQ(hand.GetHands(), 2);
    EXPECT_EQ(hand.CardOf(1, 1)->GetValue(), 10);
    EXPECT_EQ(hand.CardOf(0, 1)->GetValue(), 9);
    ASSERT_TRUE(RunUntil([&] { return State() == Bj::kRoundOverState; }));
}
// A new deck count chosen in a round waits for the next round; a display option applies at once.
TEST_F(BjTableCasesTest, RulesWaitForTheNextRoundAndOptionsApplyAtOnce)
{
    ASSERT_TRUE(RunUntil([&] { return Table().GetPhase() == Bj::kDecisions; }));
    SetRuleByte(BjRules::kDecksByte, 1);
    SetRuleByte(BjRules::kShowTotalsByte, 0);
    CasinoRoom::Current()->ApplyGameRules();
    EXPECT_EQ(Table().GetShoe()->GetDecks(), 6);
    EXPECT_EQ(Table().GetRules().showTotals, 0);
    ASSERT_TRUE(RunUntil([&] { return Table().GetPhase() == Bj::kDealing; }));
    EXPECT_EQ(Table().GetShoe()->GetDecks(), 1);
}
// From a one-deck shoe the computer seats' cards come face down and the dealer calls only his
// own totals.
TEST_F(BjTableTest, OneDeckDealsComputerCardsFaceDown)
{
    Casino();
    SetRuleByte(BjRules::kDecksByte, 1);
    SetRuleByte(BjRules::kDealerVoiceByte, 0);
    EnterTable();
    ASSERT_TRUE(RunUntil([&] { return Table().GetPhase() == Bj::kUpCardCheck; }));
    for (int32_t seat = 0; seat < Bj::kPlayerSeats; ++seat)
        EXPECT_FALSE(Seat(seat).GetHand().CardOf(0, 0)->IsFaceUp()) << "seat " << seat;
    Table().SetTurn(0);
    EXPECT_EQ(BjDealer::LineGroup(1), BjDealer::kNoLine);
    Table().SetTurn(Bj::kDealerSeat);
    EXPECT_NE(BjDealer::LineGroup(1), BjDealer::kNoLine);
}
} // namespace

namespace
{
class BjAnimatedDealTest : public BjTableTest
{
protected:
    void SetUp() override
    {
        BjTableTest::SetUp();
        Bj::SetNoWaits(false);
    }
};

// The arms' pictures stop short of the card's release frame: each card is still handed over as
// the arm's loop ends, so the animated deal completes with two cards a seat.
TEST_F(BjAnimatedDealTest, ShortArmPicturesStillDealEveryCard)
{
    tex::Picture shortArm;
    for (int32_t cel = 0; cel < 3; ++cel)
        AddCel(shortArm, 0, SolidCel(20, 10, 5));
    for (int32_t view = 5026; view <= 5039; ++view)
        Write(view, shortArm);
    Casino();
    SetRuleByte(BjRules::kDealerVoiceByte, 0);
    EnterTable();
    ASSERT_TRUE(game->AnimationsOn());
    ASSERT_TRUE(RunUntil([&] { return Table().GetPhase() == Bj::kUpCardCheck; }, 20000));
    for (int32_t seat = 0; seat < Bj::kSeats; ++seat)
        EXPECT_EQ(Seat(seat).GetHand().Count(), 2) << "seat " << seat;
    ASSERT_TRUE(RunUntil([&] { return State() == Bj::kRoundOverState; }, 40000));
}
} // namespace

namespace
{
class BjSeatCasesTest : public BjTableTest
{
protected:
    void SetUp() override
    {
        BjTableTest::SetUp();
        Casino();
        EnterTable();
        Table().SetTurn(0);
    }

    // Seat 0 holds these cards (card bytes: 0 an ace, else rank - 1, suit + 1 above), split
    // after the first `splitAfter` of them when that is not 0, with a main bet and a bank.
    BjPlayer& Hold(std::initializer_list<uint8_t> cards, int32_t splitAfter, int32_t bet,
                   int32_t bank)
    {
        Table().CollectCards(1);
        BjPlayer& player = Seat(0);
        BjHand& hand = player.GetHand();
        int32_t dealt = 0;
        for (uint8_t card : cards)
        {
            hand.AddCard(Table().GetShoe()->FindUndealtCard(static_cast<uint8_t>(card | 0x10)));
            if (++dealt == splitAfter)
                hand.Split();
        }
        player.GetCircle()->Bet(0).SetAmount(MakeMoney(bet, 0));
        player.GetBank()->SetAmount(MakeMoney(bank, 0));
        return player;
    }
};

constexpr uint8_t kAce = 0;
constexpr uint8_t kEight = 7;
constexpr uint8_t kQueen = 11;
constexpr uint8_t kKing = 12;

TEST_F(BjSeatCasesTest, SplitsByTheSplittingRulesAndTheBank)
{
    struct Case
    {
        std::initializer_list<uint8_t> cards;
        int32_t splitAfter;
        int32_t splitting;
        int32_t resplitAces;
        int32_t bank;
        bool canSplit;
    };
    const Case cases[] = {
        {{kEight, kEight}, 0, BjRules::kSplitOnce, 0, 500, true},
        {{kKing, kQueen}, 0, BjRules::kSplitThrice, 0, 500, true},
        {{kEight, kEight}, 0, BjRules::kSplitNever, 0, 500, false},
        {{kEight, kEight}, 0, BjRules::kSplitThrice, 0, 99, false},
        {{kEight, kEight, kEight}, 2, BjRules::kSplitOnce, 0, 500, false},
        {{kEight, kEight, kEight}, 2, BjRules::kSplitThrice, 0, 500, true},
        {{kAce, kAce, kAce}, 2, BjRules::kSplitThrice, 0, 500, false},
        {{kAce, kAce, kAce}, 2, BjRules::kSplitThrice, 1, 500, true},
        {{kEight, kQueen}, 0, BjRules::kSplitThrice, 0, 500, false},
    };
    for (const Case& c : cases)
    {
        Table().EditRules().splitting = c.splitting;
        Table().EditRules().resplitAces = c.resplitAces;
        const BjPlayer& player = Hold(c.cards, c.splitAfter, 100, c.bank);
        EXPECT_EQ(player.CanSplit(), c.canSplit)
            << "rule " << c.splitting << " resplit aces " << c.resplitAces << " bank " << c.bank
            << " after " << c.splitAfter;
    }
}

// Half a $5 bet is $2.50, for insurance and for a surrender.
TEST_F(BjSeatCasesTest, InsuranceAndSurrenderTakeHalfTheBet)
{
    BjPlayer& player = Hold({kEight, kKing}, 0, 5, 100);
    player.PlaceInsurance();
    EXPECT_EQ(bj_table::Cents(player.GetCircle()->GetBetAmount(0, 1)), 250);
    EXPECT_EQ(bj_table::Cents(player.GetBank()->GetAmount()), 9750);
    player.SettleInsurance(false);
    EXPECT_EQ(bj_table::Cents(player.GetCircle()->GetBetAmount(0, 1)), 0);

    Hold({kEight, kKing}, 0, 25, 100).action = BjAI::kSurrender;
    player.ClearSessionNet();
    player.GetCircle()->ApplyAction(player);
    EXPECT_EQ(bj_table::Cents(player.GetBank()->GetAmount()), 11250);
    EXPECT_EQ(bj_table::Cents(player.GetSessionNet()), -1250);
    EXPECT_EQ(bj_table::Cents(player.GetCircle()->GetBetAmount(0, 0)), 0);
}
} // namespace
