/*
 * Drives the showdown states 33 to 42 of the draw poker flow directly, without a running game, and
 * checks payouts, shown cards, remarks and notes. A test fills seats through Hand, builds the pot
 * by calling PokerPot itself, then enters a state and lets the flow choose the following ones. Pot
 * amounts are in betting units while seat money is in dollars, two to the unit here, and pot calls
 * take nothing from a seat, so a winner ends with 1000 plus its award. Random choices come from
 * the shared RecordedDraws queue, and the remark chosen is left in drawFlow, which state 37 then
 * reads.
 */
#include "games/poker/drawstud/HandShowdown.h"

#include "engine/kel/kelScript.h"
#include "engine/kel/kelScriptLink.h"
#include "engine/kel/kelText.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/Random.h"
#include "engine/platform/VApplication.h"
#include "games/poker/drawstud/DrawFlowState.h"
#include "games/poker/drawstud/computer/StudDraws.h"
#include "games/poker/table/CardView.h"
#include "tests/games/poker/drawstud/computer/DrawDeciderFixture.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace poker_table
{
namespace
{
// The draw flow's showdown states alone, run one at a time by the tests.
class ShowdownFlow : public kelScript
{
public:
    // Nothing may follow Run here: in state 42 the flow is deleted during this call, so a later
    // read of a member would touch a dead object.
    void ChangeState(int32_t newState) override
    {
        kelScript::ChangeState(newState);
        HandShowdown(HandShowdown::kDrawRules, HandShowdown::DrawFlowFields()).Run(*this, newState);
    }
    // The flow leaves its state one below the one it wants next. With an empty pot, state 33 ends
    // with GetState() at 36, so this answers 37.
    int32_t NextState() const { return GetState() + 1; }
};

// "As", "Td": the card's number in the deck (suit blocks spades, clubs, diamonds, hearts; the
// ace first in each).
int32_t Number(const std::string& card)
{
    static const std::string ranks = "A23456789TJQK";
    static const std::string suits = "scdh";
    // "Td" is suit block 2 and rank place 9, so 2 * 13 + 9 = 35; "As" is 0 and "Kh" is 51.
    return static_cast<int32_t>(suits.find(card[1]) * 13 + ranks.find(card[0]));
}

class HandShowdownTest : public PokerTableTest
{
protected:
    // The base set-up and Sit() come first, because the loop below then clears the chairs. The
    // draw hook and its two lists are static, so they outlive a fixture and have to be installed
    // and cleared again for each test.
    void SetUp() override
    {
        PokerTableTest::SetUp();
        drawFlow.Reset();
        Sit();
        StudDraws::UseDraw(&RecordedDraws::Next);
        RecordedDraws::answers.clear();
        RecordedDraws::asked.clear();
        // Only the chairs that Hand fills afterwards count as occupied, so player counts,
        // thresholds and commenters depend on the test's own list.
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        {
            Seat(chair).SetKind(PokerPlayer::kEmpty);
            Seat(chair).SetStatus(PokerPlayer::kOut);
            Seat(chair).SetHandIndex(-1);
        }
    }
    void TearDown() override
    {
        // The hook is static; left in place, it would feed recorded answers to later tests in the
        // same process.
        StudDraws::UseDraw(nullptr);
        PokerTableTest::TearDown();
    }

    // Chairs 0 to n - 1 of these kinds join the hand with 1000 dollars and these cards.
    void Hand(const std::vector<std::pair<int32_t, std::string>>& seats)
    {
        // Dollars of a unit, then the early and the largest late bet in units.
        table->SetBetUnit(2);
        // These two sizes drive the pot thresholds: 3 x 2 = 6 units is the small limit, and 5 x 20
        // = 100 units is the big limit when the draws come out as 0.
        table->SetSmallBet(2);
        table->SetMaxLateBet(20);
        int32_t chair = 0;
        for (const auto& [kind, cards] : seats)
        {
            PokerPlayer& seat = Seat(chair);
            seat.SetKind(kind);
            seat.SetMoney(1000);
            seat.SetStatus(PokerPlayer::kIn);
            seat.SetHandIndex(chair);
            // Hand is called repeatedly within one test, so notes and cards from the previous call
            // are dropped first. Cards are then read three characters at a time, two for the card
            // and one for the space; an empty string leaves the seat without cards.
            seat.GetObservations().ResetAll();
            seat.EmptyCardLists();
            for (size_t at = 0; at + 1 < cards.size(); at += 3)
                seat.AddCard(FindCard(Number(cards.substr(at, 2))));
            ++chair;
        }
        // After the loop chair is the number of seats dealt, not the last chair, and the flow and
        // the pot must agree on it.
        drawFlow.playersDealt = chair;
        table->GetPot().StartHand(chair);
        table->GetPot().StartBettingRound(0, 3);
    }

    // A missing text object and a null string both read as empty, since a std::string may not be
    // built from a null pointer.
    std::string HandPlaque(int32_t chair)
    {
        kelText* text = Seat(chair).GetHandPlaqueText();
        return text && text->GetText() ? text->GetText() : "";
    }

    // A face counts as shown when its sprite exists, is visible and is not on the back cel. A seat
    // without cards passes too, so this proves something only for seats that hold cards.
    bool FacesShown(int32_t chair)
    {
        for (int32_t at = 0; at < Seat(chair).CountCards(); ++at)
        {
            const CardView* sprite = Seat(chair).CardAt(at)->GetSprite();
            if (!sprite || !sprite->IsVisible() || sprite->GetCel() == Card::kBackCel)
                return false;
        }
        return true;
    }

    // Runs the flow from `state` until it reaches `until`; the states it passed.
    std::vector<int32_t> RunUntil(int32_t state, int32_t until)
    {
        std::vector<int32_t> passed;
        // `until` itself is not run and not listed. The limit of 40 steps turns a flow that
        // circles between states into a failed expectation instead of a hang.
        for (int32_t step = 0; step < 40 && state != until; ++step)
        {
            passed.push_back(state);
            flow.ChangeState(state);
            state = flow.NextState();
        }
        return passed;
    }

    ShowdownFlow flow;
};

constexpr int32_t kComputer = PokerPlayer::kComputer;
constexpr int32_t kHuman = PokerPlayer::kHumanSeat;

// With no bets made, state 33 has no pot to contest and jumps past showing and paying to 37, so 33
// is the only state passed.
TEST_F(HandShowdownTest, NothingInThePotGoesStraightToTheRemark)
{
    Hand({{kComputer, "As Ah Ad 2c 3c"}, {kComputer, "Ks Kh Kd 2d 3d"}});
    EXPECT_EQ(RunUntil(33, 37), (std::vector<int32_t>{33}));
    EXPECT_EQ(Seat(0).GetMoney(), 1000);
    EXPECT_EQ(Seat(1).GetMoney(), 1000);
}

TEST_F(HandShowdownTest, SidePotIsContestedBeforeTheMainPotAndOnlyTheFirstAwardIsSized)
{
    // Chair 0 is all-in for 10 with the best hand; chair 1 raises to 30, chair 2 calls.
    Hand(
        {{kComputer, "As Ah Ad 2c 3c"}, {kComputer, "Ks Kh Kd 2d 3d"}, {kHuman, "Qs Qh 9d 2h 3h"}});
    // Chair 0 puts in 10 units and the others 30 each, 70 in all: a main pot of 3 x 10 = 30 and a
    // side pot of 2 x 20 = 40. Chair 1's kings beat chair 2's queens for the side pot, and chair
    // 0's aces take the main pot.
    PokerPot& pot = table->GetPot();
    pot.BetAllIn(10);
    pot.Raise(20);
    ASSERT_EQ(pot.Call(), PokerPot::RoundComplete);
    // The pot keeps its own amounts but does not touch the seat, so the all-in status has to be
    // set by hand to match.
    Seat(0).SetStatus(PokerPlayer::kAllIn);
    drawFlow.reachedShowdown = 1;
    // The side pot's 40 units against a big pot of (0 + 0 + 5) x the late bet.
    const int64_t big = 5 * table->GetMaxLateBet();
    ASSERT_LT(40, big);

    // State 34 runs once for a seat that shows and once more to find nobody left, hence three
    // passes for two seats and two for one. State 35 leads back to 33 for the next pot, and the
    // last 33 finds none and goes to 37.
    std::vector<int32_t> passed = RunUntil(33, 37);
    // Two seats show for the side pot, then chair 0 alone for the main pot.
    EXPECT_EQ(passed, (std::vector<int32_t>{33, 34, 34, 34, 35, 33, 34, 34, 35, 33}));
    EXPECT_EQ(Seat(1).GetMoney(), 1000 + 40 * 2);
    EXPECT_EQ(Seat(0).GetMoney(), 1000 + 30 * 2);
    EXPECT_EQ(Seat(2).GetMoney(), 1000);
    EXPECT_TRUE(FacesShown(0) && FacesShown(1) && FacesShown(2));
    EXPECT_FALSE(HandPlaque(0).empty());
    // The main pot came second, so its winner's remark is the plain one.
    EXPECT_EQ(drawFlow.remarkSituation, 8);
    EXPECT_EQ(drawFlow.remarkSeat, 0);
    EXPECT_EQ(drawFlow.reachedShowdown, 0);
    // Every occupied seat noted each shown hand.
    for (int32_t watcher = 0; watcher < 3; ++watcher)
        for (int32_t shown = 0; shown < 3; ++shown)
            EXPECT_EQ(Seat(watcher).GetObservations().Shown(ObservationBlock::Draw, shown, 3), 1);
}

TEST_F(HandShowdownTest, FirstAwardIsJudgedByTheThresholds)
{
    struct Case
    {
        const char* name;
        std::deque<uint32_t> draws;
        int32_t situation;
    };
    // Two seats: big = (draw of 4 + draw of 4 + 5) x the late bet, small = 3 x the early bet;
    // the pot holds 6 x the late bet.
    const Case kCases[] = {
        {"above big", {0, 0}, 11},
        {"between", {3, 3}, 8},
    };
    // Both cases hold 2 x 60 = 120 units. Draws of 0 and 0 put the big limit at 5 x 20 = 100, so
    // the pot is big; draws of 3 and 3 put it at 11 x 20 = 220, so the same pot falls between the
    // limits.
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        Hand({{kComputer, "As Ah Ad 2c 3c"}, {kComputer, "Ks Kh Kd 2d 3d"}});
        const int64_t each = 3 * table->GetMaxLateBet();
        table->GetPot().Bet(each);
        table->GetPot().Call();
        // A showdown leaves this flag at 0, so it is set again for each hand.
        drawFlow.reachedShowdown = 1;
        RecordedDraws::answers = c.draws;
        RecordedDraws::asked.clear();
        RunUntil(33, 37);
        EXPECT_EQ(drawFlow.remarkSituation, c.situation);
        // The bounds asked for are checked as well as the result: one draw of 4 per seat, and none
        // for the small limit, because 2 / 4 is 0.
        EXPECT_EQ(RecordedDraws::asked, (std::vector<uint32_t>{4, 4}));
    }
    // A small pot: 2 units against 3 x the early bet, drawn with n / 4 = 0 (no draw made).
    Hand({{kComputer, "As Ah Ad 2c 3c"}, {kComputer, "Ks Kh Kd 2d 3d"}});
    // The pot is 1 + 1 = 2 units, under the small limit of 3 x 2 = 6.
    table->GetPot().Bet(1);
    table->GetPot().Call();
    drawFlow.reachedShowdown = 1;
    RecordedDraws::asked.clear();
    RunUntil(33, 37);
    EXPECT_EQ(drawFlow.remarkSituation, 10);
    EXPECT_EQ(RecordedDraws::asked, (std::vector<uint32_t>{4, 4}));
}

TEST_F(HandShowdownTest, TiedWinnersShareAndTheFirstComputerSpeaks)
{
    struct Case
    {
        const char* name;
        int32_t first, second;
        std::deque<uint32_t> draws;
        int32_t situation, seat;
    };
    // The humans-only case expects situation 0 and has to stay first: the loop resets remarkSeat
    // but not remarkSituation, and the other cases leave 13 there.
    const Case kCases[] = {
        {"humans only keep quiet", kHuman, kHuman, {}, 0, -1},
        {"the first computer speaks after a human", kHuman, kComputer, {}, 13, 1},
        {"computer first speaks", kComputer, kHuman, {}, 13, 0},
        {"a later computer takes over on a draw of 0", kComputer, kComputer, {0}, 13, 1},
        {"a later computer stays quiet on a draw of 1", kComputer, kComputer, {1}, 13, 0},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        // Equal straights; the third seat folds after paying one unit, so the pot is odd.
        Hand({{c.first, "9s Th Jd Qc Kc"}, {c.second, "9h Tc Js Qd Kh"}, {kComputer, "2s 2h"}});
        PokerPot& pot = table->GetPot();
        pot.Bet(1);
        pot.Call();
        pot.Call();
        // The first round collects 3 units and this one 2, so two winners share 5 units.
        pot.StartBettingRound(0, 3);
        pot.Bet(1);
        pot.Call();
        pot.Fold();
        Seat(2).SetStatus(PokerPlayer::kFolded);
        drawFlow.remarkSeat = -1;
        RecordedDraws::answers = c.draws;
        RunUntil(33, 37);
        const int32_t won0 = Seat(0).GetMoney() - 1000;
        const int32_t won1 = Seat(1).GetMoney() - 1000;
        EXPECT_EQ(won0 + won1, 5 * 2);
        // The odd unit makes the shares 3 and 2 units, or 6 and 4 dollars. Which winner gets it is
        // left open by taking the absolute difference.
        EXPECT_EQ(std::abs(won0 - won1), 2);
        EXPECT_TRUE(Seat(0).GetWinnerMarker()->IsVisible());
        EXPECT_TRUE(Seat(1).GetWinnerMarker()->IsVisible());
        EXPECT_EQ(drawFlow.remarkSituation, c.situation);
        EXPECT_EQ(drawFlow.remarkSeat, c.seat);
        // Markers stay visible after an award, so they are hidden here; otherwise the next case
        // could pass on the markers of this one.
        Seat(0).HideWinnerMarker();
        Seat(1).HideWinnerMarker();
    }
}

// In this mode the plaque lists ranks from high to low with the ace as the lowest card. The
// highest card decides, so 7-5-4-3-2 beats 8-6-4-3-A even though the loser holds an ace. Chair 0's
// notes on chair 1's shown hand stay at 0.
TEST_F(HandShowdownTest, LowballShowsRanksTakesTheLowestAndNotesNothing)
{
    table->SetGame(6);
    ASSERT_EQ(table->GetHiLoMode(), 1);
    Hand({{kComputer, "7s 5h 4d 3c 2c"}, {kComputer, "8s 6h 4c 3d Ac"}});
    PokerPot& pot = table->GetPot();
    pot.Bet(2);
    pot.Call();
    RunUntil(33, 37);
    EXPECT_EQ(HandPlaque(0), "7-5-4-3-2");
    EXPECT_EQ(HandPlaque(1), "8-6-4-3-A");
    EXPECT_EQ(Seat(0).GetMoney(), 1000 + 4 * 2);
    EXPECT_EQ(Seat(0).GetObservations().Shown(ObservationBlock::Draw, 1, 2), 0);
}

TEST_F(HandShowdownTest, UncontestedWinnerShowsOnlyWhenItOpenedForJacks)
{
    struct Case
    {
        const char* name;
        int32_t game, opened;
        bool shown;
    };
    // Showing needs both conditions: the third case has the opener's mark set but a game without
    // the jacks rule, and the cards stay hidden.
    const Case kCases[] = {
        {"jacks opener shows", 14, 1, true},
        {"jacks non-opener hides", 14, 0, false},
        {"no jacks rule hides", 12, 1, false},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        table->SetGame(c.game);
        Hand({{kComputer, "Js Jh 4d 3c 2c"}, {kComputer, "8s 6h 4c 3d Ac"}});
        // The cards start face down, so a visible face afterwards can only come from the flow.
        for (int32_t at = 0; at < Seat(0).CountCards(); ++at)
            Seat(0).CardAt(at)->ShowBack(0);
        Seat(0).SetOpenedPot(c.opened);
        PokerPot& pot = table->GetPot();
        pot.Bet(1);
        ASSERT_EQ(pot.Fold(), PokerPot::OneSeatLeft);
        // State 36 is the way in when a fold leaves one seat; it pays the pot by itself, without
        // passing through 33 to 35.
        flow.ChangeState(36);
        EXPECT_EQ(flow.NextState(), 37);
        EXPECT_EQ(FacesShown(0), c.shown);
        EXPECT_EQ(Seat(0).GetMoney(), 1000 + 2);
        EXPECT_EQ(pot.GetPotTotal(), 0) << "paid out, the pot holds nothing";
        EXPECT_EQ(Seat(1).GetObservations().Won(ObservationBlock::Draw, 0, 2), 1);
    }
}

TEST_F(HandShowdownTest, UncontestedPotIsSizedByTheThresholds)
{
    struct Case
    {
        const char* name;
        int64_t units;
        int32_t situation;
    };
    // Two seats with no draws left to chance: big = 5 x the late bet, small = 3 x the early bet.
    Hand({{kComputer, ""}, {kComputer, ""}});
    // The hand above serves to put the bet sizes on the table before they are read. They give
    // limits of 100 and 6 units.
    const int64_t big = 5 * table->GetMaxLateBet();
    const int64_t small = 3 * table->GetSmallBet();
    ASSERT_LT(small, big);
    // Both limits belong to the middle: 101 units is big, 100 and 6 are ordinary, and 5 is small.
    const Case kCases[] = {
        {"above big", big + 1, 11},
        {"exactly big", big, 12},
        {"exactly small", small, 12},
        {"below small", small - 1, 10},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        Hand({{kComputer, ""}, {kComputer, ""}});
        PokerPot& pot = table->GetPot();
        pot.Bet(c.units);
        pot.Fold();
        flow.ChangeState(36);
        EXPECT_EQ(drawFlow.remarkSituation, c.situation);
        EXPECT_EQ(drawFlow.remarkSeat, 0);
    }
}

// The situations the characters are asked to speak in, as the trace names them.
std::vector<int32_t> spoken;
// The debug sink is a plain function pointer and cannot carry a test's own data, so the numbers go
// to a namespace variable. Trace text without the key is ignored, and atoi stops at the first
// character after the number.
void HearSituations(const char* text)
{
    const char* at = std::strstr(text, "gameSpecificSituation = ");
    if (at)
        spoken.push_back(std::atoi(at + std::strlen("gameSpecificSituation = ")));
}

TEST_F(HandShowdownTest, TheWinnerOrAnOpponentSpeaksTheSituationsLine)
{
    // When a computer won, chair 0 speaks and its own hand strength matters; when a human won, the
    // remark falls to the computer in chair 1 or to the table, so commenterCards and up to three
    // draws come into play.
    struct Case
    {
        const char* name;
        int32_t winnerKind, situation;
        const char* winnerCards;
        const char* commenterCards;
        std::deque<uint32_t> draws;
        int32_t line; // the first of the remark's two situations
    };
    // Chair 0 won; chair 1 is the computer still in the hand. The application's generator is
    // set aside, so a remark of two situations always says its first.
    const Case kCases[] = {
        {"won, strong", kComputer, 8, "9s Th Jd Qc Kc", "", {0}, 211},
        {"won, strong but drawn away", kComputer, 8, "9s Th Jd Qc Kc", "", {1}, 209},
        {"won", kComputer, 8, "2s 2h 9d Qc Kc", "", {}, 209},
        {"big pot", kComputer, 11, "2s 2h 9d Qc Kc", "", {}, 213},
        {"small pot", kComputer, 10, "2s 2h 9d Qc Kc", "", {}, 212},
        {"uncontested", kComputer, 12, "9s Th Jd Qc Kc", "", {}, 210},
        {"shared", kComputer, 13, "9s Th Jd Qc Kc", "", {}, 219},
        {"leads the tournament", kComputer, 9, "2s 2h 9d Qc Kc", "", {}, 321},
        {"human uncontested: the table's line", kHuman, 12, "", "2s 2h 9d Qc Kc", {}, 215},
        {"human won, weak opponent", kHuman, 10, "", "2s 5h 9d Jc Kc", {0, 0, 0}, 317},
        {"human's straight, opponent's own line",
         kHuman,
         8,
         "9s Th Jd Qc Kc",
         "2s 2h 9d Qc Kc",
         {0, 0, 1},
         216},
        {"human's pair, opponent's own line",
         kHuman,
         11,
         "2s 2h 9d Qc Kc",
         "3s 3h 9d Qc Kc",
         {0, 0, 1},
         218},
    };
    // Both settings are global and are put back after the loop. The loop uses EXPECT rather than
    // ASSERT, since an ASSERT would return early and leave them changed for later tests.
    SetDebugSink(&HearSituations);
    SetApplicationRandom(nullptr);
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        Hand({{c.winnerKind, c.winnerCards}, {kComputer, c.commenterCards}});
        drawFlow.remarkSituation = c.situation;
        drawFlow.remarkSeat = 0;
        RecordedDraws::answers = c.draws;
        spoken.clear();
        flow.ChangeState(37);
        EXPECT_EQ(spoken, (std::vector<int32_t>{c.line}));
        // State 37 skips 38, the tournament ending, when no tournament winner has been set.
        EXPECT_EQ(flow.NextState(), 39);
    }
    SetDebugSink(nullptr);
    SetApplicationRandom(TheApplication->GetRandom());
}

// With two humans seated there is no computer to choose a commenter from, so the remark state has
// to move on without making a choice.
TEST_F(HandShowdownTest, HumanWinnerWithoutComputersDrawsNoCommenter)
{
    Hand({{kHuman, "As Ah Ad 2c 3c"}, {kHuman, "Ks Kh Kd 2d 3d"}});
    drawFlow.remarkSituation = 8;
    drawFlow.remarkSeat = 0;
    flow.ChangeState(37);
    EXPECT_EQ(flow.NextState(), 39);

    // A tournament won by the human at a table with no computer seat ends quietly too.
    drawFlow.tournamentWinner = 0;
    flow.ChangeState(38);
    EXPECT_EQ(flow.NextState(), 39);
}

TEST_F(HandShowdownTest, PauseBeforeTheNextHandFollowsTheSpeed)
{
    struct Case
    {
        int8_t speed;
        int32_t seconds;
    };
    // The pause is the speed plus one second, held to the given limit: speed 2 gives 3, while 3
    // and 10 would give 4 and 11 and are cut to 3. With a limit of 4, speed 3 gets its full 4
    // seconds.
    constexpr Case kCases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 3}, {10, 3}};
    for (const Case& c : kCases)
    {
        game->GetPlayerRecord(0)->speedDelay = c.speed;
        EXPECT_EQ(HandShowdown::PauseSeconds(HandShowdown::kLongestPauseSeconds), c.seconds);
    }
    game->GetPlayerRecord(0)->speedDelay = 3;
    EXPECT_EQ(HandShowdown::PauseSeconds(4), 4);
}

TEST_F(HandShowdownTest, EndAllowsTheNextDealAndDeletesTheFlow)
{
    table->StartDeal();
    kelScript room;
    // The flow deletes itself in state 42, so it is allocated on the heap and attached to a parent
    // script instead of using the fixture's own member.
    auto* ending = new ShowdownFlow;
    room.SetScript(ending);
    ending->ChangeState(39);
    EXPECT_EQ(ending->NextState(), 40);
    ending->ChangeState(40);
    EXPECT_EQ(ending->NextState(), 42);
    // The link becomes null when its target is deleted, which lets the test see the deletion
    // without touching the object. `ending` dangles after the state 42 call and must not be used
    // again.
    kelScriptLink link;
    link.Set(ending);
    ending->ChangeState(42);
    EXPECT_EQ(link.Get(), nullptr);
    EXPECT_EQ(table->MayDeal(), 1);
}
} // namespace
} // namespace poker_table
