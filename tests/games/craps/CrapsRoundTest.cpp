// Seeded rounds at the table: a test room whose script runs each state's step in the round's
// order, one human shooter and bettor among three computers (who only pass their turns for now),
// with the art missing so that every loop ends at once, with animations on and off.
#include "casino/CasinoNetPlaque.h"
#include "casino/PlayerRecord.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelScript.h"
#include "engine/kel/kelView.h"
#include "games/craps/CrapsHand.h"
#include "games/craps/CrapsStickMan.h"
#include "tests/games/craps/CrapsTableFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

namespace
{
using namespace CrapsRules;
using craps_test::CrapsTableTest;

constexpr uint32_t kSeed = 1601;
constexpr int32_t kRounds = 60;
constexpr int32_t kFrameLimit = 400000;

// The round script as the table room runs it.
class RoundScript : public kelScript
{
public:
    explicit RoundScript(Craps& craps) : craps(craps) {}

    void ChangeState(int32_t newState) override
    {
        kelScript::ChangeState(newState);
        states.push_back(newState);
        static const std::vector<std::function<void(Craps&)>> kSteps = {
            nullptr,
            &Craps::ChooseRoller,
            &Craps::Banter,
            &Craps::PlaceBets,
            &Craps::ChooseDice,
            &Craps::DiceOut,
            &Craps::RollDice,
            &Craps::CallRoll,
            &Craps::ReturnOdds,
            &Craps::CallWinners,
            &Craps::CheckBets,
            &Craps::AfterPayout,
            &Craps::SweepLosingBets,
            &Craps::EndSweepLosingBets,
            &Craps::SweepWinningBets,
            &Craps::EndSweepWinningBets,
            &Craps::SweepComeBets,
            &Craps::EndSweepComeBets,
            &Craps::FlipPlaques,
            &Craps::BeforeNextRound,
        };
        if (newState == Craps::kSetUp)
        {
            craps.SetUpTable();
            craps.GetStickMan()->Call(CrapsStickMan::kGreeting, this, Craps::kChooseRoller);
        }
        else if (newState > 0 && newState < static_cast<int32_t>(kSteps.size()))
            kSteps[static_cast<size_t>(newState)](craps);
    }

    Craps& craps;
    std::vector<int32_t> states;
};

// The successors each state may choose.
const std::set<std::pair<int32_t, int32_t>>& Transitions()
{
    static const std::set<std::pair<int32_t, int32_t>> transitions = {
        {Craps::kSetUp, Craps::kChooseRoller},
        {Craps::kChooseRoller, Craps::kChooseRoller},
        {Craps::kChooseRoller, Craps::kBanter},
        {Craps::kBanter, Craps::kPlaceBets},
        {Craps::kPlaceBets, Craps::kBanter},
        {Craps::kPlaceBets, Craps::kChooseDice},
        {Craps::kChooseDice, Craps::kDiceOut},
        {Craps::kDiceOut, Craps::kRollDice},
        {Craps::kRollDice, Craps::kCallRoll},
        {Craps::kCallRoll, Craps::kOddsReturned},
        {Craps::kOddsReturned, Craps::kWinners},
        {Craps::kWinners, Craps::kCheckBets},
        {Craps::kCheckBets, Craps::kCheckBets},
        {Craps::kCheckBets, Craps::kAfterPayout},
        {Craps::kAfterPayout, Craps::kSweepLosingBets},
        {Craps::kSweepLosingBets, Craps::kEndSweepLosingBets},
        {Craps::kEndSweepLosingBets, Craps::kEndSweepLosingBets},
        {Craps::kEndSweepLosingBets, Craps::kSweepWinningBets},
        {Craps::kSweepWinningBets, Craps::kEndSweepWinningBets},
        {Craps::kEndSweepWinningBets, Craps::kEndSweepWinningBets},
        {Craps::kEndSweepWinningBets, Craps::kSweepComeBets},
        {Craps::kSweepComeBets, Craps::kEndSweepComeBets},
        {Craps::kEndSweepComeBets, Craps::kEndSweepComeBets},
        {Craps::kEndSweepComeBets, Craps::kFlipPlaques},
        {Craps::kFlipPlaques, Craps::kBeforeNextRound},
        {Craps::kBeforeNextRound, Craps::kBanter},
        {Craps::kBeforeNextRound, Craps::kChooseRoller},
    };
    return transitions;
}

// Each case: animations, speed delay.
class CrapsRoundTest : public CrapsTableTest,
                       public ::testing::WithParamInterface<std::pair<int, int>>
{
protected:
    // The puck is the one picture the table has: the rest of the art is missing.
    void WriteTablePictures() override
    {
        tex::Picture puck;
        AddCel(puck, 0, SolidCel(30, 30, 3));
        AddCel(puck, 0, SolidCel(30, 30, 4));
        Write(Craps::kPuckView, puck);
    }

    void PlanSeats() override
    {
        PlanHuman(0, "Ann", MakeMoney(5000, 0), 1);
        for (int32_t seat = 1; seat < 4; ++seat)
        {
            PlayerRecord& record = *game->GetPlayerRecord(seat);
            record.seatKind = PlayerRecord::kComputer;
            record.bank = MakeMoney(5000, 0);
        }
    }

    // The human's turn: a few bets, then the done button.
    void BetAsHuman(int32_t seat, Random& random)
    {
        static constexpr int32_t kAreas[] = {0, 1, 2, 3, 6, 7, 8, 14, 26, 34, 40, 59, 61, 71, 83};
        for (uint32_t bets = random.Next(3); bets > 0; --bets)
            Place(seat, kAreas[random.Next(std::size(kAreas))], 5 + 5 * random.Next(4));
        craps->SetCurrentPlayer(seat);
        craps->FinishBetting();
    }

    void PressR()
    {
        kelEvent event;
        event.type = kelEvent::kCharacter;
        event.key = 'R';
        craps->GetHand()->HandleEvent(event);
    }
};

TEST_P(CrapsRoundTest, RoundsRunInOrderAndNeverStall)
{
    game->GetPlayerRecord(0)->animations = static_cast<uint8_t>(GetParam().first);
    game->GetPlayerRecord(0)->speedDelay = static_cast<int8_t>(GetParam().second);
    Craps::SetFixedSeed(kSeed);
    Random random;
    random.Seed(kSeed);
    auto* script = new RoundScript(*craps);
    craps->SetRoundScript(script);
    room->SetScript(script);

    int32_t rounds = 0;
    int32_t sevenOuts = 0;
    int32_t pointsSet = 0;
    std::set<int32_t> shooters;
    size_t seen = 0;
    int32_t pointBefore = 0;
    for (int32_t frame = 0; frame < kFrameLimit && rounds < kRounds; ++frame)
    {
        const int32_t human = craps->FindFirstHumanSeat();
        if (craps->IsBettingOpen() && craps->GetCurrentSeat() == human)
            BetAsHuman(human, random);
        if (craps->GetHand() && craps->GetHand()->IsVisible() && !craps->GetHand()->IsThrown())
            PressR();
        RunOneFrame(*game);
        for (; seen < script->states.size(); ++seen)
        {
            const int32_t entered = script->states[seen];
            if (seen > 0)
            {
                EXPECT_TRUE(Transitions().count({script->states[seen - 1], entered}))
                    << script->states[seen - 1] << " -> " << entered;
            }
            if (entered == Craps::kBanter)
                shooters.insert(craps->GetRoller());
            if (entered == Craps::kFlipPlaques)
                pointBefore = craps->GetPoint();
            if (entered != Craps::kBeforeNextRound)
                continue;
            // A round has ended: nothing lost is left standing, the puck shows the point.
            ++rounds;
            for (int32_t area = 0; area < kAreaCount; ++area)
                for (int32_t row = 0; row < 4; ++row)
                {
                    const CasinoBet* bet = Area(area).GetBet(row, 0);
                    EXPECT_FALSE(bet && bet->GetDollars() > 0 &&
                                 bet->GetLastResult() == CasinoBet::kLost)
                        << "area " << area;
                }
            const int32_t point = craps->GetPoint();
            EXPECT_EQ(craps->GetPuck()->GetCel(), point ? Craps::kPuckOn : Craps::kPuckOff);
            if (pointBefore == 0 && point != 0)
                ++pointsSet;
            if (craps->GetLastOutcome() == Craps::kSevenOut)
            {
                ++sevenOuts;
                EXPECT_FALSE(craps->IsShooterInPlay());
            }
        }
    }
    EXPECT_EQ(rounds, kRounds);
    EXPECT_GT(pointsSet, 0);
    EXPECT_GT(sevenOuts, 0);
    // The dice pass on a seven-out.
    EXPECT_GT(shooters.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Speeds, CrapsRoundTest,
                         ::testing::Values(std::pair{0, 0}, std::pair{1, 0}, std::pair{1, 3},
                                           std::pair{0, 3}));
} // namespace
