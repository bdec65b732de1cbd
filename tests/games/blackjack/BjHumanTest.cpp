#include "casino/room/CasinoMenu.h"
#include "casino/tutorial/TutorialDialog.h"
#include "games/blackjack/ActionButton.h"
#include "games/blackjack/ActionDialog.h"
#include "games/blackjack/BjAI.h"
#include "games/blackjack/BjActions.h"
#include "games/blackjack/BjAdvice.h"
#include "games/blackjack/BjDoneDialog.h"
#include "games/blackjack/BjInsuranceDialog.h"
#include "tests/games/blackjack/BjTableFixture.h"

#include <array>
#include <gtest/gtest.h>
#include <set>

namespace
{
using bj_table::BjTableTest;
using bj_table::Cents;

class BjHumanTest : public BjTableTest
{
protected:
    void SetUp() override
    {
        BjTableTest::SetUp();
        Casino();
        PlanHuman(0, "Ann", MakeMoney(5000, 0), 1);
        room = &EnterTable();
        for (int32_t seat = 0; seat < Bj::kPlayerSeats; ++seat)
            if (Seat(seat).IsHuman())
                human = &Seat(seat);
        ASSERT_NE(human, nullptr);
    }

    // A left click on the human's circle, beside his stack.
    void ClickCircle()
    {
        constexpr int32_t kStackX[] = {495, 363, 203, 70};
        constexpr int32_t kStackY[] = {235, 305, 306, 234};
        for (int32_t type : {kelEvent::kButtonDown, kelEvent::kButtonUp})
        {
            kelEvent event;
            event.type = type;
            event.x = kStackX[human->GetSeat()] + 30;
            event.y = kStackY[human->GetSeat()] + 15;
            event.modifiers = kelEvent::kLeftButton;
            Send(event);
        }
    }

    bool HumansTurn(int32_t state) const
    {
        return State() == state && Table().GetCurrentGambler() == human;
    }

    // An action the hand allows, taking the ones not yet played first.
    int32_t PickAction(std::set<int32_t>& played)
    {
        const BjActions allowed =
            BjActions::Of(human->GetHand(), Table().GetRules(), human->CanAffordBet());
        const bool on[] = {allowed.stand, allowed.hit, allowed.doubleDown, allowed.split,
                           allowed.surrender};
        int32_t pick = -1;
        for (int32_t action = 4; action >= 0; --action)
            if (on[action] && (pick < 0 || !played.count(action)))
                pick = action;
        played.insert(pick);
        return pick;
    }

    BjRoom* room = nullptr;
    BjPlayer* human = nullptr;
};

// The human bets by space bar and by a click on his circle, answers insurance by key and plays
// every action by its menu key; his file's bank follows every payout.
TEST_F(BjHumanTest, PlaysRoundsByKeysAndClicks)
{
    SetRuleByte(BjRules::kSplittingByte, BjRules::kSplitThrice);
    SetRuleByte(BjRules::kSurrenderByte, 1);
    SetRuleByte(BjRules::kInsuranceByte, 1);
    std::set<int32_t> played;
    std::set<uint8_t> answers;
    int32_t bets = 0;
    for (int32_t frame = 0;
         frame < 200000 && (played.size() < 5 || answers.size() < 2 || bets < 40); ++frame)
    {
        RunOneFrame(*game);
        if (HumansTurn(Bj::kTakeBetState))
        {
            const Money before = human->GetBank()->GetAmount();
            if (bets % 2 == 0)
                Key(' ');
            else
                ClickCircle();
            ++bets;
            ASSERT_EQ(Cents(human->GetBank()->GetAmount()), Cents(before) - 500) << "bet " << bets;
        }
        else if (Table().GetInsuranceDialog())
        {
            const uint8_t answer = answers.count('y') ? 'n' : 'y';
            answers.insert(answer);
            Key(answer);
            EXPECT_EQ(Table().GetInsuranceDialog(), nullptr);
        }
        else if (HumansTurn(Bj::kStartActionState) && !human->acted)
        {
            // A key of an action the hand does not allow is refused.
            const BjActions allowed =
                BjActions::Of(human->GetHand(), Table().GetRules(), human->CanAffordBet());
            if (!allowed.split)
            {
                Key('p');
                ASSERT_EQ(human->acted, 0);
            }
            // "h" is the action dialog's hint key while it is up: Hit is clicked instead.
            constexpr uint8_t kKeys[] = {'s', 0, 'd', 'p', 'r'};
            const int32_t action = PickAction(played);
            if (action == BjAI::kHit)
                Table().GetActionDialog()->GetButton(action)->Act(false);
            else
                Key(kKeys[action]);
            ASSERT_EQ(human->acted, 1);
        }
        if (State() == Bj::kRoundOverState)
        {
            ASSERT_EQ(Cents(FileBank("Ann")), Cents(human->GetBank()->GetAmount()));
            if (Table().GetDoneDialog() && Table().GetDoneDialog()->IsShown())
                Key('\r');
        }
    }
    EXPECT_EQ(played.size(), 5u);
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_GE(bets, 40);
    // The play net is filed again under the true count of each change.
    const GameBlock& block = *game->GetGameBlock(GameBlock::kBlackjack, 0);
    const int64_t byCount =
        Cents(block.GetMoney(32)) + Cents(block.GetMoney(40)) + Cents(block.GetMoney(48));
    EXPECT_EQ(byCount, Cents(block.GetMoney(16)));
    EXPECT_EQ(Cents(block.GetMoney(16)), Cents(human->GetBank()->GetAmount()) - 500000);
}

// The space bar bets the current amount in the human's betting turn and nowhere else.
TEST_F(BjHumanTest, SpaceBarBetsOnlyInTheHumansTurn)
{
    ASSERT_TRUE(RunUntil([&] { return HumansTurn(Bj::kTakeBetState); }));
    Key(' ');
    EXPECT_EQ(Cents(human->GetCircle()->GetBetAmount(0, 0)), 500);
    ASSERT_TRUE(RunUntil([&] { return Table().GetPhase() == Bj::kDecisions; }));
    const Money before = human->GetBank()->GetAmount();
    Key(' ');
    EXPECT_EQ(Cents(human->GetBank()->GetAmount()), Cents(before));
    EXPECT_EQ(Cents(human->GetCircle()->GetBetAmount(0, 0)), 500);
}
// With the tutorial on (the table's default) each of the human's steps loads its lesson: the bet
// with the strategy for the count, the insurance offer and, after its answer, the lesson without
// the game's tips, and the decision with the choices it has and the report on the hand.
TEST_F(BjHumanTest, TheTutorialFollowsTheHumansStepsWithTheirAdvice)
{
    const auto lesson = [] { return TutorialDialog::Current()->GetLesson(); };
    const auto text = [&](int32_t topic) { return std::string(lesson().topics[topic].text); };
    ASSERT_TRUE(RunUntil([&] { return HumansTurn(Bj::kTakeBetState); }));
    EXPECT_EQ(lesson().number, Bj::kBettingLesson);
    EXPECT_STREQ(lesson().topics[BjAdvice::kStrategyTopic].title, "Strategy");
    EXPECT_EQ(text(BjAdvice::kStrategyTopic).rfind("It is beneficial to know", 0), 0u);
    Key(' ');
    // Every seat holds a hard 17 against the dealer's ace over a nine.
    DealFrom({10, 10, 10, 10, 9, 7, 7, 7, 7, 11});
    ASSERT_TRUE(RunUntil([&] { return Table().GetInsuranceDialog() != nullptr; }));
    EXPECT_EQ(lesson().number, Bj::kInsuranceLesson);
    Table().AnswerInsurance(false);
    EXPECT_EQ(lesson().number, Bj::kNoLesson);
    ASSERT_TRUE(RunUntil([&] { return HumansTurn(Bj::kStartActionState); }));
    EXPECT_EQ(lesson().number, Bj::kPlayLesson);
    EXPECT_STREQ(lesson().topics[BjAdvice::kPlayTopic].title, "Play");
    EXPECT_EQ(text(BjAdvice::kPlayTopic).rfind("It is now your turn to choose an action.", 0), 0u);
    EXPECT_EQ(text(BjAdvice::kStrategyTopic).rfind("Your hand: Hard 17\n", 0), 0u)
        << text(BjAdvice::kStrategyTopic);
    EXPECT_EQ(lesson().topics[BjAdvice::kStrategyTopic].view, BjAdvice::kHardStandChart);
    EXPECT_EQ(lesson().topics[BjAdvice::kStrategyTopic].secondView, BjAdvice::kChartMarker);
}
} // namespace
