/*
 * Plays whole rounds through the table's states and checks the order of turns, the offer of the
 * bank, the human's hand setting, running out of money and the dialogs. Each fixture builds on the
 * one before: a plain round, then a planned human, then dialog access. Options, records and the
 * planned human are set before Sit, while banks and hands are replaced after it. Tests either let
 * PlayRound run to the end or step state by state to stop at a chosen turn.
 */
#include "casino/dialogs/OutOfMoneyDialog.h"
#include "casino/tutorial/TutorialDialog.h"
#include "engine/kel/kelButtonGroup.h"
#include "engine/kel/kelCheckBox.h"
#include "games/paigow/PaigowDoneDialog.h"
#include "games/paigow/PaigowDonePlaying.h"
#include "games/paigow/PaigowStrategyText.h"
#include "tests/games/paigow/PaigowTableFixture.h"

namespace
{
using namespace paigow_table;

using Turns = std::vector<std::pair<int32_t, int32_t>>;

// The steps that give a seat its turn, without the turn steps and remarks between them.
Turns SeatSteps(const Turns& trace)
{
    // The input holds pairs of state and seat in the order they ran; the kept pairs stay in that
    // order, so the result can be compared directly with an expected list.
    Turns steps;
    for (const auto& [state, seat] : trace)
        if (state != Paigow::kStateTurn && state != Paigow::kStateSettled &&
            state != Paigow::kStateOpen)
            steps.emplace_back(state, seat);
    return steps;
}

class PaigowRoundTest : public PaigowTableTest
{
protected:
    // Opens a round and plays it out. A round already under way must go on with PlayRound alone,
    // since this would open it again.
    Turns Round()
    {
        table->OpenRound();
        return SeatSteps(PlayRound());
    }
};

TEST_F(PaigowRoundTest, BettingHandSettingEndingWithTheBankerThenSettlement)
{
    Sit();
    // The deal steps belong to no single seat and appear with seat 3, the last one to bet. Hand
    // setting has five entries for four betting seats because the banker's hand comes last.
    const Turns expected = {
        {Paigow::kStateBet, 0},     {Paigow::kStateBet, 1},       {Paigow::kStateBet, 2},
        {Paigow::kStateBet, 3},     {Paigow::kStateFirstDeal, 3}, {Paigow::kStateDeal, 3},
        {Paigow::kStateSetHand, 0}, {Paigow::kStateSetHand, 1},   {Paigow::kStateSetHand, 2},
        {Paigow::kStateSetHand, 3}, {Paigow::kStateSetHand, 3},   {Paigow::kStateSettle, 0},
        {Paigow::kStateSettle, 1},  {Paigow::kStateSettle, 2},    {Paigow::kStateSettle, 3},
    };
    EXPECT_EQ(Round(), expected);
    EXPECT_EQ(table->GetPhase(), Paigow::kRoundOver);
    EXPECT_EQ(table->GetCurrentSeat(), -1);
}
} // namespace

namespace
{
constexpr int32_t kHumanSeat = 2; // the first seat the table creates takes the human
constexpr int32_t kIdYes = 6;
constexpr int32_t kIdNo = 7;

// Rounds in which the human may be offered the bank. Message boxes are answered from a queue, so
// an answer has to be queued before the round that asks.
class PaigowBankerTest : public PaigowRoundTest
{
protected:
    void SitHuman(const Money& bank, int32_t bankers, int32_t stakes = 5)
    {
        // Both the plan and the option have to be in place before Sit. The assert then confirms
        // that the human got the seat these tests name.
        PlanHuman(0, "Ann", bank, 1);
        SetOption(Paigow::kPlayerBankers, static_cast<uint8_t>(bankers));
        Sit(stakes);
        ASSERT_TRUE(Seat(kHumanSeat).IsHuman());
    }

    // Rounds 1 to `rounds`: the rounds in which the bank was offered.
    std::vector<int32_t> OfferRounds(int32_t rounds)
    {
        std::vector<int32_t> offered;
        for (int32_t round = 1; round <= rounds; ++round)
        {
            if (round > 1)
                table->NextRound();
            // The box list grows over the whole test, so only boxes added after this point count
            // for the present round.
            const size_t before = platform.GetBoxes().size();
            platform.QueueAnswer(kIdNo);
            Round();
            for (size_t box = before; box < platform.GetBoxes().size(); ++box)
                if (platform.GetBoxes()[box].caption == std::string("Play Banker"))
                    offered.push_back(round);
            // Holds in the rounds without an offer too: a refusal and no question both leave the
            // dealer as banker.
            EXPECT_EQ(table->GetBanker(), Paigow::kDealerSeat);
        }
        return offered;
    }
};

TEST_F(PaigowBankerTest, TheOfferComesEveryFiveRoundsAtTheHumansSeatAndNoKeepsTheDealer)
{
    SitHuman(MakeMoney(100000, 0), 1);
    // Ten rounds are enough to see the first offer and the gap of five to the next one.
    EXPECT_EQ(OfferRounds(10), (std::vector<int32_t>{3, 8}));
    const std::vector<std::string> captions = Captions();
    const auto offer = std::find(captions.begin(), captions.end(), "Play Banker");
    ASSERT_NE(offer, captions.end());
    // Captions come in the order of the boxes, so the position of the caption is also the index of
    // its box.
    EXPECT_EQ(platform.GetBoxes()[offer - captions.begin()].text,
              "It is now Ann's turn to be banker. Would you like to be the banker?");
}

// A table set-up in which no offer may appear. A negative bank is not a real balance but the
// shortfall from the cover the banker needs.
struct NoOfferCase
{
    Money bank;
    int32_t bankers;
    int32_t stakes;
};

TEST_F(PaigowBankerTest, NoOfferWithoutTheOptionAtHighStakesOrWithoutCover)
{
    const NoOfferCase cases[] = {
        {{100000, 0}, 0, 5},
        {{100000, 0}, 1, 0},
        // Four playing seats need four table maximums: a negative bank is that much short.
        {{-50, 0}, 1, 5},
    };
    for (const NoOfferCase& c : cases)
    {
        SitHuman(c.bank, c.bankers, c.stakes);
        // The table maximum is known only after the table is seated, so the bank is replaced here.
        // A value of -50 becomes four maximums less 50 dollars, just under the cover.
        if (c.bank.dollars < 0)
            SetBank(kHumanSeat, MakeMoney(4 * room->GetTableMaximum() + c.bank.dollars, 0));
        // Five rounds take in round 3, in which an offer would otherwise come.
        EXPECT_TRUE(OfferRounds(5).empty()) << c.bank.dollars << " " << c.stakes;
    }
}

// With the human as banker, the dealer takes his place as a bettor. The test follows the human's
// bank across the dealer's settlement alone, so that the other seats' wins and losses do not blur
// the amount.
TEST_F(PaigowBankerTest, TheDealerBetsTheBankersBetAtEvenMoney)
{
    SitHuman(MakeMoney(100000, 0), 1);
    // Plays rounds 1 and 2 and moves on, because the first offer comes in round 3.
    for (int32_t round = 1; round < 3; ++round)
    {
        Round();
        table->NextRound();
    }
    // The 40 dollars set here for the human are what the dealer will stake against him.
    Seat(kHumanSeat).SetBetAmount(40, 0);
    platform.QueueAnswer(kIdYes);
    table->OpenRound();
    Turns steps;
    Money dealerChange;
    // The limit on recorded steps ends the loop if the table goes on betting and settling without
    // ever closing the round.
    while (table->GetNextState() != Paigow::kStateRoundOver && steps.size() < 200)
    {
        const int32_t state = table->GetNextState();
        // Seat and bank are read before the step, because the step itself moves the money. The
        // bank afterwards less the bank before is what the banker gained from the dealer.
        const bool dealerSettles =
            state == Paigow::kStateSettle && table->GetCurrentSeat() == Paigow::kDealerSeat;
        const Money before = Bank(kHumanSeat);
        Step(state);
        if (dealerSettles)
            AddMoney(Bank(kHumanSeat), Negated(before), dealerChange);
        if (state == Paigow::kStateBet || state == Paigow::kStateSettle)
            steps.emplace_back(state, table->GetCurrentSeat());
    }
    EXPECT_EQ(table->GetBanker(), kHumanSeat);
    // The banker does not bet; the dealer's seat is settled after seat 3 and before the banker.
    EXPECT_EQ(steps, (Turns{{Paigow::kStateBet, 0},
                            {Paigow::kStateBet, 1},
                            {Paigow::kStateBet, 3},
                            {Paigow::kStateSettle, 3},
                            {Paigow::kStateSettle, 4},
                            {Paigow::kStateSettle, 0},
                            {Paigow::kStateSettle, 1}}));
    // By now the bet is settled, so its size is read from the previous amount.
    CasinoBet& dealerBet = *table->GetArea(Paigow::kDealerSeat)->GetBet(0, 0);
    EXPECT_EQ(dealerBet.GetPreviousAmount().dollars, 40);
    // The deal is not fixed, so all three outcomes are allowed for and the bet's last result picks
    // the one to expect. Any commission would show as a difference in the dollars or cents.
    const int32_t expected[] = {40, 0, -40}; // by the dealer's result: lost, push, won
    EXPECT_EQ(dealerChange.dollars, expected[dealerBet.GetLastResult()]);
    EXPECT_EQ(dealerChange.cents, 0);
}
} // namespace

namespace
{
// Plans the human but leaves Sit to each test, so that a test can first change options, the
// player's record or the plan itself.
class PaigowHumanTest : public PaigowRoundTest
{
protected:
    void SetUp() override
    {
        PaigowRoundTest::SetUp();
        PlanHuman(0, "Ann", MakeMoney(1000, 0), 1);
    }

    // Runs the round up to the human's hand-setting turn.
    void ToHumanHand()
    {
        table->OpenRound();
        for (int32_t step = 0; step < 100; ++step)
        {
            const int32_t state = table->GetNextState();
            // Stops while the hand-setting step is still pending. The test then starts the turn
            // itself with SetHandTurn and can make the choice in place of the player.
            if (state == Paigow::kStateSetHand && table->IsHumanTurn())
                break;
            Step(state);
        }
        table->SetHandTurn();
        ASSERT_EQ(table->GetCurrentSeat(), kHumanSeat);
    }

    // Picks the two low cards and has them checked at once, as a finished choice would be. Both
    // cards must be in the hand the test gave the seat.
    void Choose(const char* first, const char* second)
    {
        Seat(kHumanSeat).GetHand().SetLowChoice(PaigowCodeOf(first), PaigowCodeOf(second));
        table->CheckLowHand();
    }

    // Counts over the whole test, so an unchanged count after a later step means that no new box
    // appeared.
    int32_t CountBoxes(const char* caption) const
    {
        const std::vector<std::string> captions = Captions();
        return static_cast<int32_t>(std::count(captions.begin(), captions.end(), caption));
    }
};

TEST_F(PaigowHumanTest, AnIllegalSplitIsRefusedAndChosenAgain)
{
    Sit();
    ToHumanHand();
    // Replaces the dealt cards with a hand whose split is already chosen, so the check can run
    // without Choose. Aces in front leave nine high behind, which is illegal.
    GiveSetHand(kHumanSeat, "As Ah 9c 7d 5s 3h 2c");
    PaigowHand& hand = Seat(kHumanSeat).GetHand();
    table->CheckLowHand();
    ASSERT_EQ(CountBoxes("Illegal Low Hand"), 1);
    EXPECT_EQ(platform.GetBoxes().back().text, "Your two-card hand cannot beat your five-card "
                                               "hand.  Select a different two-card hand.");
    EXPECT_FALSE(hand.HasTwoChosen());
    EXPECT_EQ(table->GetNextState(), Paigow::kStateSetHand);
    // Now the pair of aces stays in the five-card hand, and 9-7 in front is legal. The table moves
    // on and no second box appears.
    Choose("9c", "7d");
    EXPECT_EQ(table->GetNextState(), Paigow::kStateTurn);
    EXPECT_EQ(CountBoxes("Illegal Low Hand"), 1);
}

TEST_F(PaigowHumanTest, PracticeModeHintsOncePerTurn)
{
    PlayerRecord& record = *game->GetPlayerRecord(0);
    // Practice mode is read from the player's record, and the assert below confirms that these
    // settings reach the game once the table is seated.
    record.tutorial[Paigow::kGame] = 1;
    record.practice[Paigow::kGame] = 1;
    Sit();
    ASSERT_TRUE(game->IsPracticeMode());
    ToHumanHand();
    GiveSetHand(kHumanSeat, "9s 7h As Ah Kd Qc 3c");
    // The split is legal but not the house way's choice, so it is held back with a hint and the
    // seat stays on its turn.
    table->CheckLowHand();
    EXPECT_EQ(room->hints, 1);
    EXPECT_EQ(table->GetNextState(), Paigow::kStateSetHand);
    // The same split is accepted the second time: the hint advises and does not forbid.
    Choose("9s", "7h");
    EXPECT_EQ(room->hints, 1);
    EXPECT_EQ(table->GetNextState(), Paigow::kStateTurn);
    // The house way's own split needs no hint.
    table->SetCurrentSeat(kHumanSeat);
    // Opens a fresh turn, in which a hint could be given again. That the count stays at 1 is then
    // due to the K-Q split and not to a hint already spent.
    table->SetHandTurn();
    Choose("Kd", "Qc");
    EXPECT_EQ(room->hints, 1);
    EXPECT_EQ(table->GetNextState(), Paigow::kStateTurn);
}

// With the tutorial on, the human's betting turn shows the betting lesson and the hand-setting
// turn the setting lesson with the tutor's advice for the hand; off, the lesson is cleared.
TEST_F(PaigowHumanTest, TheTutorialFollowsTheHumansTurns)
{
    for (const bool on : {true, false})
    {
        // Written before Sit in each pass, so that the newly seated table starts with the tutorial
        // on or off.
        game->GetPlayerRecord(0)->tutorial[Paigow::kGame] = on;
        Sit();
        TutorialDialog* tutorial = TutorialDialog::Current();
        ASSERT_NE(tutorial, nullptr);
        table->OpenRound();
        for (int32_t step = 0; step < 100; ++step)
        {
            if (table->GetNextState() == Paigow::kStateBet && table->IsHumanTurn())
                break;
            Step(table->GetNextState());
        }
        // The loop stopped short of the betting step; running it is what brings up the lesson.
        Step(Paigow::kStateBet);
        EXPECT_EQ(tutorial->GetLesson().number, on ? Paigow::kBettingLesson : Paigow::kNoLesson);
        for (int32_t step = 0; step < 100; ++step)
        {
            if (table->GetNextState() == Paigow::kStateSetHand && table->IsHumanTurn())
                break;
            Step(table->GetNextState());
        }
        table->SetHandTurn();
        EXPECT_EQ(tutorial->GetLesson().number, on ? Paigow::kSettingLesson : Paigow::kNoLesson);
        if (!on)
            continue;
        // The cards are dealt at random, so the expected advice is worked out from the human's own
        // seven cards and not written down here.
        const PaigowHandType type =
            table->GetAI().Classify(Seat(kHumanSeat).GetHand().GetCodes().data());
        const TutorialTopic& strategy =
            tutorial->GetLesson().topics[TutorialLesson::kStrategyTopic];
        EXPECT_STREQ(strategy.title, "Strategy");
        EXPECT_EQ(strategy.text, PaigowAdviceText(type));
    }
}

TEST_F(PaigowHumanTest, ASeatWithoutABetIsDealtButNeitherSetsNorSettles)
{
    // Replaces the plan from SetUp: with two dollars the human places no bet.
    PlanHuman(0, "Ann", MakeMoney(2, 0), 1);
    Sit();
    table->OpenRound();
    const Turns steps = SeatSteps(PlayRound());
    for (const auto& [state, seat] : steps)
        EXPECT_TRUE(seat != kHumanSeat || state == Paigow::kStateFirstDeal ||
                    state == Paigow::kStateDeal)
            << state;
    EXPECT_EQ(Seat(kHumanSeat).GetHand().Count(), 7);
    EXPECT_EQ(table->GetPhase(), Paigow::kRoundOver);
}
} // namespace

namespace
{
TEST_F(PaigowRoundTest, BrokeComputerCharactersGiveTheirSeatsToFreshOnesAndPlayOn)
{
    Sit();
    // Three seats have nothing and seat 1 has 3 dollars, which shows that a bank too small for a
    // bet is treated like an empty one.
    for (int32_t seat = 0; seat < 4; ++seat)
        SetBank(seat, MakeMoney(seat == 1 ? 3 : 0, 0));
    const Turns steps = Round();
    EXPECT_EQ(table->GetPhase(), Paigow::kRoundOver);
    // Seat 1 must bet once, neither being passed over nor betting again after the change of
    // character. The + 0 makes a plain int, so the pair has the same type as those in the list.
    EXPECT_EQ(std::count(steps.begin(), steps.end(), std::pair{Paigow::kStateBet + 0, 1}), 1);
    for (int32_t seat = 0; seat < 4; ++seat)
        EXPECT_GE(Bank(seat).dollars +
                      table->GetArea(seat)->GetBet(0, 0)->GetPreviousAmount().dollars,
                  room->GetMinimumBet())
            << seat;
}

// The round waits at the broke player's turn for the out-of-money dialog; "Skip me when it's
// my turn" seats him out, with his cents kept, and the table goes on.
TEST_F(PaigowHumanTest, ABrokeHumanIsAskedAndSitsOutWhenHeChoosesTo)
{
    // Forty cents cannot make a bet, yet the bank is not empty, which lets the test check that the
    // remainder survives.
    PlanHuman(0, "Ann", MakeMoney(0, 40), 1);
    Sit();
    table->OpenRound();
    // The steps by hand stop where the room's script would wait.
    for (int32_t step = 0; step < 50 && !room->GetOutOfMoneyDialog(); ++step)
        Step(table->GetNextState());
    OutOfMoneyDialog* dialog = room->GetOutOfMoneyDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(table->GetCurrentSeat(), kHumanSeat);
    EXPECT_NE(table->GetPhase(), Paigow::kRoundOver) << "the round waits for the answer";
    dialog->GetChoices()->SelectValue(OutOfMoneyDialog::kSkip);
    // Applying the choice closes the dialog, and the room gives it up, so the pointer is not used
    // after this.
    dialog->Apply();
    EXPECT_EQ(room->GetOutOfMoneyDialog(), nullptr);
    // Continues the interrupted round, hence PlayRound without opening a new one.
    PlayRound();
    EXPECT_EQ(table->GetPhase(), Paigow::kRoundOver);
    EXPECT_EQ(Seat(kHumanSeat).IsSkipped(), 1);
    EXPECT_EQ(Bank(kHumanSeat).cents, 40);
    table->NextRound();
    Round();
    EXPECT_EQ(table->GetPhase(), Paigow::kRoundOver);
    EXPECT_EQ(room->GetOutOfMoneyDialog(), nullptr) << "not asked again";
}
} // namespace

namespace
{
// Works with the box the table shows for confirming a low hand and for the end of a round. One
// dialog serves both, with its title and check box set for each showing.
class PaigowDialogTest : public PaigowHumanTest
{
protected:
    PaigowDoneDialog& Dialog() { return *table->GetDoneDialog(); }
    std::string Title() { return Dialog().GetTitle(); }
    uint8_t SavedOption(int32_t option)
    {
        // Reads the option from the player's stored game block, where the option's number is the
        // byte's position. This is separate from the value the running table uses.
        return game->GetGameBlock(Paigow::kGame, 0)->GetByte(static_cast<size_t>(option));
    }
};

TEST_F(PaigowDialogTest, LowHandChoiceConfirmsTheSplitAndDontAskTurnsTheQuestionOff)
{
    SetOption(Paigow::kVerifyLowHand, 1);
    Sit();
    ToHumanHand();
    ASSERT_TRUE(table->IsVerifyingLowHand());
    GiveSetHand(kHumanSeat, "As Ah 9c 7d 5s 3h 2c");
    table->OpenLowHandDialog();
    EXPECT_TRUE(table->IsLowHandDialogOpen());
    // Opening the dialog does not check the split; the illegal aces are refused only on Continue.
    EXPECT_EQ(Title(), "Low Hand Choice");
    EXPECT_EQ(std::string(Dialog().GetButton()->GetLabelText()), "Continue");
    EXPECT_FALSE(Dialog().GetCheckBox()->IsChecked());
    // Continue checks the split: this one is refused and chosen again.
    table->ContinueLowHandDialog();
    EXPECT_FALSE(table->IsLowHandDialogOpen());
    EXPECT_EQ(CountBoxes("Illegal Low Hand"), 1);
    EXPECT_EQ(table->GetNextState(), Paigow::kStateSetHand);
    // With the box left unchecked the question stays on, also after a refused split.
    EXPECT_EQ(SavedOption(Paigow::kVerifyLowHand), 1);
    Seat(kHumanSeat).GetHand().SetLowChoice(PaigowCodeOf("9c"), PaigowCodeOf("7d"));
    table->OpenLowHandDialog();
    // Checking the box before Continue turns the question off both at the running table and in the
    // saved options, while the legal 9-7 split is accepted in the same step.
    Dialog().GetCheckBox()->Check();
    table->ContinueLowHandDialog();
    EXPECT_EQ(table->GetNextState(), Paigow::kStateTurn);
    EXPECT_FALSE(table->IsVerifyingLowHand());
    EXPECT_EQ(SavedOption(Paigow::kVerifyLowHand), 0);
    // Unchecked at every showing.
    table->ShowRoundOverDialog();
    EXPECT_FALSE(Dialog().GetCheckBox()->IsChecked());
}

TEST_F(PaigowDialogTest, TheRoundOverBoxStartsTheNextRound)
{
    SetOption(Paigow::kContinueButton, 1);
    Sit();
    Round();
    ASSERT_EQ(table->GetPhase(), Paigow::kRoundOver);
    table->ShowRoundOverDialog();
    EXPECT_EQ(Title(), "Next Hand");
    // Pressing the button is what schedules the next round, and with the box unchecked the option
    // stays saved as 1.
    Dialog().GetButton()->DoAction(0);
    EXPECT_EQ(table->GetNextState(), Paigow::kStateNextRound);
    EXPECT_EQ(SavedOption(Paigow::kContinueButton), 1);
    table->ShowRoundOverDialog();
    Dialog().GetCheckBox()->Check();
    Dialog().GetButton()->DoAction(0);
    EXPECT_EQ(SavedOption(Paigow::kContinueButton), 0);
    // The running table must follow the saved value, or the box would keep appearing until the
    // player sat down again.
    EXPECT_EQ(table->GetOption(Paigow::kContinueButton), 0);
    // After the last tournament round with a single leader.
    game->SetTournamentPlay(1);
    room->SetTournamentRounds(1);
    table->SetRoundCount(1);
    // A bank of 5000 puts seat 0 alone in front. A shared lead would leave the tournament
    // undecided, so the title depends on this as well as on the round count.
    SetBank(0, MakeMoney(5000, 0));
    table->ShowRoundOverDialog();
    EXPECT_EQ(Title(), "Tournament Over");
    EXPECT_EQ(std::string(Dialog().GetButton()->GetLabelText()), "Continue");
}
} // namespace
