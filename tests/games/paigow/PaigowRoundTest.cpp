#include "tests/games/paigow/PaigowTableFixture.h"

namespace
{
using namespace paigow_table;

using Turns = std::vector<std::pair<int32_t, int32_t>>;

// The steps that give a seat its turn, without the turn steps and remarks between them.
Turns SeatSteps(const Turns& trace)
{
    Turns steps;
    for (const auto& [state, seat] : trace)
        if (state != kTurn && state != kSettled && state != kOpen)
            steps.emplace_back(state, seat);
    return steps;
}

class PaigowRoundTest : public PaigowTableTest
{
protected:
    Turns Round()
    {
        table->OpenRound();
        return SeatSteps(PlayRound());
    }
};

TEST_F(PaigowRoundTest, BettingHandSettingEndingWithTheBankerThenSettlement)
{
    Sit();
    const Turns expected = {
        {kBet, 0},     {kBet, 1},     {kBet, 2},     {kBet, 3},     {kFirstDeal, 3},
        {kDeal, 3},    {kSetHand, 0}, {kSetHand, 1}, {kSetHand, 2}, {kSetHand, 3},
        {kSetHand, 3}, {kSettle, 0},  {kSettle, 1},  {kSettle, 2},  {kSettle, 3},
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

class PaigowBankerTest : public PaigowRoundTest
{
protected:
    void SitHuman(const Money& bank, int32_t bankers, int32_t stakes = 5)
    {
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
            const size_t before = platform.GetBoxes().size();
            platform.QueueAnswer(kIdNo);
            Round();
            for (size_t box = before; box < platform.GetBoxes().size(); ++box)
                if (platform.GetBoxes()[box].caption == std::string("Play Banker"))
                    offered.push_back(round);
            EXPECT_EQ(table->GetBanker(), Paigow::kDealerSeat);
        }
        return offered;
    }
};

TEST_F(PaigowBankerTest, TheOfferComesEveryFiveRoundsAtTheHumansSeatAndNoKeepsTheDealer)
{
    SitHuman(MakeMoney(100000, 0), 1);
    EXPECT_EQ(OfferRounds(10), (std::vector<int32_t>{3, 8}));
    const std::vector<std::string> captions = Captions();
    const auto offer = std::find(captions.begin(), captions.end(), "Play Banker");
    ASSERT_NE(offer, captions.end());
    EXPECT_EQ(platform.GetBoxes()[offer - captions.begin()].text,
              "It is now Ann's turn to be banker. Would you like to be the banker?");
}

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
        // Four playing seats need four table maximums.
        {{3999, 0}, 1, 5},
    };
    for (const NoOfferCase& c : cases)
    {
        SitHuman(c.bank, c.bankers, c.stakes);
        EXPECT_TRUE(OfferRounds(5).empty()) << c.bank.dollars << " " << c.stakes;
    }
}

TEST_F(PaigowBankerTest, TheDealerBetsTheBankersBetAtEvenMoney)
{
    SitHuman(MakeMoney(100000, 0), 1);
    for (int32_t round = 1; round < 3; ++round)
    {
        Round();
        table->NextRound();
    }
    Seat(kHumanSeat).SetBetAmount(40, 0);
    platform.QueueAnswer(kIdYes);
    table->OpenRound();
    Turns steps;
    Money dealerChange;
    while (table->GetNextState() != kRoundOver && steps.size() < 200)
    {
        const int32_t state = table->GetNextState();
        const bool dealerSettles =
            state == kSettle && table->GetCurrentSeat() == Paigow::kDealerSeat;
        const Money before = Bank(kHumanSeat);
        Step(state);
        if (dealerSettles)
            AddMoney(Bank(kHumanSeat), Negated(before), dealerChange);
        if (state == kBet || state == kSettle)
            steps.emplace_back(state, table->GetCurrentSeat());
    }
    EXPECT_EQ(table->GetBanker(), kHumanSeat);
    // The banker does not bet; the dealer's seat is settled after seat 3 and before the banker.
    EXPECT_EQ(steps, (Turns{{kBet, 0},
                            {kBet, 1},
                            {kBet, 3},
                            {kSettle, 3},
                            {kSettle, 4},
                            {kSettle, 0},
                            {kSettle, 1}}));
    CasinoBet& dealerBet = *table->GetArea(Paigow::kDealerSeat)->GetBet(0, 0);
    EXPECT_EQ(dealerBet.GetPreviousAmount().dollars, 40);
    const int32_t expected[] = {40, 0, -40}; // by the dealer's result: lost, push, won
    EXPECT_EQ(dealerChange.dollars, expected[dealerBet.GetLastResult()]);
    EXPECT_EQ(dealerChange.cents, 0);
}
} // namespace
