/*
 * Runs single computer turns, raises and the discard step of the simple draw game on a real table,
 * then reads the results off seats, pot and discard pile. Draws go through RecordedDraws, which
 * hands out queued answers and logs the bound of each request, so a test fixes both the outcome
 * and the number of draws. That queue and log are static and simpleDraw is shared as well, so they
 * are cleared before use. Hand() must come first in each case, since the bets and turns after it
 * act on the pot and current seat it sets.
 */
#include "engine/kel/kelList.h"
#include "engine/kel/kelText.h"
#include "games/poker/drawstud/Draw5MakePlayScript.h"
#include "games/poker/drawstud/Poker5CardDrawPlayScript.h"
#include "games/poker/drawstud/SimpleDrawState.h"
#include "games/poker/drawstud/computer/StudDraws.h"
#include "tests/games/poker/drawstud/computer/DrawDeciderFixture.h"

#include <string>
#include <vector>

namespace poker_table
{
namespace
{
class SimpleDrawTest : public PokerTableTest
{
protected:
    void SetUp() override
    {
        PokerTableTest::SetUp();
        // simpleDraw outlives a single test, so results left by an earlier one are wiped before
        // the table is set up.
        simpleDraw.Reset();
        Sit();
        table->SetGame(PokerGame::kSimpleDraw);
        table->SetBetUnit(1);
        StudDraws::UseDraw(&RecordedDraws::Next);
        RecordedDraws::answers.clear();
        RecordedDraws::asked.clear();
    }
    void TearDown() override
    {
        // The draw hook is set through a static call and would stay in place for whatever runs
        // next, so it is taken out before the base fixture goes.
        StudDraws::UseDraw(nullptr);
        PokerTableTest::TearDown();
    }

    // Chairs 0 to n - 1 in the hand with these banks; chair 0 acts first in a round allowing
    // the simple draw's three raises.
    void Hand(std::initializer_list<int32_t> banks)
    {
        // Doubles as chair number, hand index and, after the loop, the count of seats given to
        // StartHand. The loop sets only the chairs listed.
        int32_t chair = 0;
        for (int32_t bank : banks)
        {
            Seat(chair).SetKind(PokerPlayer::kComputer);
            Seat(chair).SetMoney(bank);
            Seat(chair).SetStatus(PokerPlayer::kIn);
            Seat(chair).SetHandIndex(chair);
            ++chair;
        }
        table->GetPot().StartHand(chair);
        table->GetPot().StartBettingRound(0, Poker5CardDrawPlayScript::SimpleDrawRaisesPerRound);
        table->SetCurrentSeat(0);
    }

    std::string Plaque(int32_t chair, int32_t line = 0)
    {
        const char* text = Seat(chair).GetActionText(line)->GetText();
        return text ? text : "";
    }
};

TEST_F(SimpleDrawTest, ComputerRaisesOneUnitOneTimeInFourElseCallsOrChecks)
{
    struct Case
    {
        const char* name;
        int32_t bank; // of chair 1
        int32_t owed; // chair 0's bet first, 0 for nothing
        std::deque<uint32_t> draws;
        std::vector<uint32_t> asked;
        int32_t moneyAfter, status;
        const char* plaque;
    };
    // A draw of 0 out of 4 raises and others do not: with 100 dollars and 4 to call, a 0 leaves
    // 100 - 4 - 1 = 95 and a 1 leaves 96.
    const Case kCases[] = {
        // 5 dollars, 4 to call: a raise of one unit takes all of it.
        {"raise all-in", 5, 4, {0}, {4}, 0, PokerPlayer::kAllIn, "All-In"},
        // No more than the call: the draw of 0 raises nothing, and the call is all-in.
        {"call all-in", 4, 4, {0}, {4}, 0, PokerPlayer::kAllIn, "All-In"},
        {"call", 100, 4, {1}, {4}, 96, PokerPlayer::kIn, "Call"},
        {"raise", 100, 4, {0}, {4}, 95, PokerPlayer::kIn, "Raise"},
        {"open", 100, 0, {0}, {4}, 99, PokerPlayer::kIn, "Open"},
        {"check", 100, 0, {3}, {4}, 100, PokerPlayer::kIn, "Check"},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        Hand({100, c.bank});
        // With something owed, chair 0 bets and chair 1 is the seat tested. With nothing owed
        // chair 0 itself decides, so the case's bank goes to it instead.
        if (c.owed > 0)
        {
            table->GetPot().Bet(c.owed);
            table->SetCurrentSeat(1);
        }
        else
            Seat(0).SetMoney(c.bank);
        const int32_t chair = table->GetCurrentSeat();
        RecordedDraws::answers = c.draws;
        RecordedDraws::asked.clear();
        EXPECT_EQ(Draw5MakePlayScript::Draw5ComputerTurn(nullptr), 1);
        EXPECT_EQ(RecordedDraws::asked, c.asked);
        EXPECT_EQ(Seat(chair).GetMoney(), c.moneyAfter);
        EXPECT_EQ(Seat(chair).GetStatus(), c.status);
        EXPECT_EQ(Plaque(chair), c.plaque);
    }
}

TEST_F(SimpleDrawTest, UsedUpRaisesStopTheComputersDrawOnlyWithMoreThanTwoBettors)
{
    // A bet and three raises: with three seats still betting none is left, so the fourth seat
    // to act calls without a draw; heads up the raises go on and the draw is made.
    struct Case
    {
        std::initializer_list<int32_t> banks;
        std::vector<uint32_t> asked;
    };
    const Case kCases[] = {{{100, 100, 100}, {}}, {{100, 100}, {4}}};
    for (const Case& c : kCases)
    {
        Hand(c.banks);
        PokerPot& pot = table->GetPot();
        // The pot moves its own turn on, and each answer is the seat to act next. The last answer
        // becomes the table's current seat; a negative one would name no seat.
        int answer = pot.Bet(1);
        for (int32_t raise = 0; raise < 3; ++raise)
            answer = pot.Raise(1);
        ASSERT_GE(answer, 0);
        table->SetCurrentSeat(answer);
        // A 1 is not the raising draw, so the plaque reads Call in both cases and only the log of
        // bounds tells them apart.
        RecordedDraws::answers = {1};
        RecordedDraws::asked.clear();
        Draw5MakePlayScript::Draw5ComputerTurn(nullptr);
        EXPECT_EQ(RecordedDraws::asked, c.asked) << c.banks.size() << " seats";
        EXPECT_EQ(Plaque(answer), "Call");
    }
}

TEST_F(SimpleDrawTest, RaiseAmountsPayTheCallAndShowTheRaiseAlone)
{
    // 100 dollars, 10 to call, a raise of 40: 50 paid, the plaque and the chips show 40.
    Hand({100, 100});
    table->GetPot().Bet(10);
    table->SetCurrentSeat(1);
    Draw5MakePlayScript::Draw5RaiseCurrentSeat(40);
    EXPECT_EQ(Seat(1).GetMoney(), 50);
    EXPECT_EQ(Plaque(1), "Raise");
    EXPECT_EQ(Plaque(1, 1), "$40");
    // Chair 0's bet of 10 plus the 50 chair 1 paid.
    EXPECT_EQ(table->GetPot().GetPotTotal(), 60);
    EXPECT_EQ(simpleDraw.simplePotResult, 0);

    // An opening bet of exactly the seat's means goes all-in.
    Hand({30, 100});
    Draw5MakePlayScript::Draw5RaiseCurrentSeat(30);
    EXPECT_EQ(Seat(0).GetMoney(), 0);
    EXPECT_EQ(Seat(0).GetStatus(), PokerPlayer::kAllIn);
    EXPECT_EQ(Plaque(0), "All-In");
}

TEST_F(SimpleDrawTest, EverySeatStillInTheHandDrawsAllInOrNot)
{
    struct Case
    {
        const char* name;
        int32_t kind, status;
        bool dealer;
        // The state expected to run after the seat's turn to draw.
        int32_t next;
    };
    using Flow = Poker5CardDrawPlayScript;
    const Case kCases[] = {
        {"human in the hand asks the dialog", PokerPlayer::kHumanSeat, PokerPlayer::kIn, false,
         Flow::kHumanDiscards},
        {"human all-in asks it too", PokerPlayer::kHumanSeat, PokerPlayer::kAllIn, false,
         Flow::kHumanDiscards},
        {"computer all-in discards", PokerPlayer::kComputer, PokerPlayer::kAllIn, false,
         Flow::kReplacements},
        {"folded seat is passed over", PokerPlayer::kComputer, PokerPlayer::kFolded, false,
         Flow::kSeatDraws},
        {"folded dealer ends the draw", PokerPlayer::kComputer, PokerPlayer::kFolded, true,
         Flow::kAfterDraw},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        Hand({100, 100});
        Seat(0).SetKind(c.kind);
        Seat(0).SetStatus(c.status);
        Give(Seat(0), {0, 15, 30, 45, 9});
        table->SetCurrentSeat(0);
        // The button carries over from case to case, so it is moved until chair 0 holds it or does
        // not, as the case asks.
        while (c.dealer != (table->GetDealer() == 0))
            table->AdvanceDealer();
        table->SetCurrentSeat(0);
        Flow flow;
        flow.ChangeState(Flow::kSeatDraws);
        // The state stands one below the one that runs next, hence the added one.
        EXPECT_EQ(flow.GetState() + 1, c.next);
        // Only the folded seat that is not the dealer hands the turn to chair 1. A folded dealer
        // ends the draw with the turn still at chair 0.
        EXPECT_EQ(table->GetCurrentSeat(), c.next == Flow::kSeatDraws ? 1 : 0);
    }
}

TEST_F(SimpleDrawTest, ComputerDiscardsEachCardWhenItsDrawIsNotAboveTheLevel)
{
    struct Case
    {
        const char* name;
        std::deque<uint32_t> draws; // the level, then one draw a card from the fifth
        int32_t discards;
    };
    // At level 3 the cards draw 3, 4, 9, 0 and 2; the 3, 0 and 2 are not above the level, so three
    // cards go. Card draws are out of 10 and reach 9 at most, so levels 9 and 11 both clear the
    // hand.
    const Case kCases[] = {
        {"level 0 throws the card drawing 0", {0, 0, 1, 1, 1, 1}, 1},
        {"level 3 throws draws up to 3", {3, 3, 4, 9, 0, 2}, 3},
        {"level 9 throws all five", {9, 9, 9, 9, 9, 9}, 5},
        {"level 11 throws all five", {11, 9, 9, 9, 9, 9}, 5},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        Hand({100, 100});
        Give(Seat(0), {0, 15, 30, 45, 9});
        // Counted beforehand, so the check measures only the cards this case adds.
        const int32_t pile = table->GetDiscardPile()->Count();
        RecordedDraws::answers = c.draws;
        RecordedDraws::asked.clear();
        Poker5CardDrawPlayScript flow;
        flow.ChangeState(Poker5CardDrawPlayScript::kSeatDraws);
        EXPECT_EQ(flow.GetState() + 1, Poker5CardDrawPlayScript::kReplacements);
        EXPECT_EQ(simpleDraw.simpleDiscardCount, c.discards);
        EXPECT_EQ(Seat(0).CountCards(), 5 - c.discards);
        EXPECT_EQ(table->GetDiscardPile()->Count(), pile + c.discards);
        // One draw out of 12 for the level, then exactly five out of 10, one for each card whether
        // kept or thrown.
        EXPECT_EQ(RecordedDraws::asked, (std::vector<uint32_t>{12, 10, 10, 10, 10, 10}));
    }
}
} // namespace
} // namespace poker_table
