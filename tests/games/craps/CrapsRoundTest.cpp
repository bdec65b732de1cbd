// Seeded rounds at the table run by the room's round script: one human shooter and bettor among
// three computers (who only pass their turns for now), with the art missing so that every loop
// ends at once, with animations on and off.
#include "casino/characters/CasinoNetPlaque.h"
#include "casino/files/PlayerRecord.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelScript.h"
#include "engine/kel/kelView.h"
#include "engine/platform/DebugPrint.h"
#include "games/craps/CrapsContinueButton.h"
#include "games/craps/CrapsContinueDialog.h"
#include "games/craps/CrapsDiceButton.h"
#include "games/craps/CrapsDiceDialog.h"
#include "games/craps/CrapsHand.h"
#include "games/craps/CrapsRoom.h"
#include "games/craps/CrapsRoomScript.h"
#include "games/craps/CrapsStickMan.h"
#include "tests/games/craps/CrapsTableFixture.h"

#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
using namespace CrapsRules;
using craps_test::CrapsTableTest;

// Seeds both the table and the test's own generator for the human's bets, so a failing run can be
// repeated.
constexpr uint32_t kSeed = 1601;
constexpr int32_t kRounds = 60;
// Ends a run in which the table stalls: the loop stops short of kRounds and the round count check
// fails instead of the test hanging.
constexpr int32_t kFrameLimit = 400000;

// The room's round script, keeping the states it enters.
class RoundScript : public CrapsRoomScript
{
public:
    // The state is noted before the base class acts, so if that call led to a further change, the
    // two would still be listed in the order entered.
    void ChangeState(int32_t newState) override
    {
        states.push_back(newState);
        CrapsRoomScript::ChangeState(newState);
    }

    std::vector<int32_t> states;
};

// Lives outside the test because the debug sink is a plain function with nowhere else to keep its
// lines. Each parameter case clears it first.
std::vector<std::string> stateTrace;

void KeepStateLines(const char* text)
{
    // 18 is the length of the prefix, so what is kept is the name, the number in brackets and the
    // line break, as in "CRAPS_SETUP [0]\n".
    if (std::strncmp(text, "Processing state: ", 18) == 0)
        stateTrace.emplace_back(text + 18);
}

// The successors each state may choose.
const std::set<std::pair<int32_t, int32_t>>& Transitions()
{
    // A pair naming one state twice lets that state be entered again while its work goes on, as
    // the sweeps do. A new path in the script needs its pair here, or the round test reports it as
    // "from -> to".
    static const std::set<std::pair<int32_t, int32_t>> transitions = {
        {Craps::kSetUp, Craps::kChooseRoller},
        {Craps::kChooseRoller, Craps::kChooseRoller},
        {Craps::kChooseRoller, Craps::kBanter},
        {Craps::kBanter, Craps::kPlaceBets},
        {Craps::kPlaceBets, Craps::kBanter},
        // A broke computer replaced resumes the betting.
        {Craps::kPlaceBets, Craps::kPlaceBets},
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
        // Two cels give the puck separate pictures for on and off, which the check at the end of
        // each round tells apart.
        tex::Picture puck;
        AddCel(puck, 0, SolidCel(30, 30, 3));
        AddCel(puck, 0, SolidCel(30, 30, 4));
        Write(Craps::kPuckView, puck);
    }

    // The real room, with its own script replaced by one that keeps its states.
    CasinoRoom* MakeRoom() override { return new CrapsRoom; }

    void PlanSeats() override
    {
        // All four seats start with the same bank. Seat 0 is the sole human, so the loop below has
        // one player to act for.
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
        // Next stays below its argument, so a turn makes 0, 1 or 2 bets of 5, 10, 15 or 20
        // dollars: a draw of 3 gives 5 + 5 * 3 = 20. A turn with no bets must also let the round
        // go on.
        static constexpr int32_t kAreas[] = {0, 1, 2, 3, 6, 7, 8, 14, 26, 34, 40, 59, 61, 71, 83};
        for (uint32_t bets = random.Next(3); bets > 0; --bets)
            Place(seat, kAreas[random.Next(std::size(kAreas))], 5 + 5 * random.Next(4));
        // FinishBetting takes no seat and so ends the current player's turn; the seat has to be
        // made current first.
        craps->SetCurrentPlayer(seat);
        craps->FinishBetting();
    }

    // Gives the key straight to the dice hand. The caller must first check that there is a hand,
    // since it is used here without a test.
    void PressR()
    {
        kelEvent event;
        event.type = kelEvent::kCharacter;
        event.key = 'R';
        craps->GetHand()->HandleEvent(event);
    }
};

// Before each frame the loop does whatever the table is waiting for from the human; after it, the
// states entered during that frame are checked in order. The counts at the end show that the
// rounds really covered points, seven-outs and a change of shooter.
TEST_P(CrapsRoundTest, RoundsRunInOrderAndNeverStall)
{
    game->GetPlayerRecord(0)->animations = static_cast<uint8_t>(GetParam().first);
    game->GetPlayerRecord(0)->speedDelay = static_cast<int8_t>(GetParam().second);
    Craps::SetFixedSeed(kSeed);
    Random random;
    random.Seed(kSeed);
    stateTrace.clear();
    SetDebugSink(&KeepStateLines);
    // The test keeps this pointer to read the states and never deletes the script itself once the
    // room has been given it.
    auto* script = new RoundScript;
    room->SetScript(script);

    int32_t rounds = 0;
    int32_t sevenOuts = 0;
    int32_t pointsSet = 0;
    std::set<int32_t> shooters;
    // Index of the first state not yet checked. It lasts across frames because one frame may enter
    // several states or none.
    size_t seen = 0;
    int32_t pointBefore = 0;
    for (int32_t frame = 0; frame < kFrameLimit && rounds < kRounds; ++frame)
    {
        const int32_t human = craps->FindFirstHumanSeat();
        if (craps->IsBettingOpen() && craps->GetCurrentSeat() == human)
            BetAsHuman(human, random);
        // Pressed while the hand is showing and not yet thrown, so a throw already under way gets
        // no second key.
        if (craps->GetHand() && craps->GetHand()->IsVisible() && !craps->GetHand()->IsThrown())
            PressR();
        // Both dialogs are fetched anew every frame, because pressing the button makes the table
        // let go of the dialog. The dice are accepted with the button, without picking any.
        if (CrapsContinueDialog* pause = craps->GetContinueDialog(); pause && pause->IsShown())
            pause->GetButton()->DoAction(0);
        if (CrapsDiceDialog* dice = craps->GetDiceDialog(); dice && dice->IsShown())
            dice->GetButton()->DoAction(0);
        RunOneFrame(*game);
        for (; seen < script->states.size(); ++seen)
        {
            const int32_t entered = script->states[seen];
            if (seen > 0)
            {
                EXPECT_TRUE(Transitions().count({script->states[seen - 1], entered}))
                    << script->states[seen - 1] << " -> " << entered;
            }
            // The roller is settled by the time banter starts. Banter can come several times in
            // one round, but the set keeps each seat once.
            if (entered == Craps::kBanter)
                shooters.insert(craps->GetRoller());
            // kFlipPlaques comes just before kBeforeNextRound, so this is the point to compare
            // with at the round's end: 0 here and 6 there counts as a point set.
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
                    // An absent bet or one without dollars passes whatever its last result was;
                    // chips still standing on a lost bet fail.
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
                // After a seven-out the shooter must be out of play before the next round begins,
                // so that the dice can move on.
                EXPECT_FALSE(craps->IsShooterInPlay());
            }
        }
    }
    // Taken out before the checks so that later debug output does not land in this trace.
    SetDebugSink(nullptr);
    // Each state is traced by its name as it is entered.
    ASSERT_EQ(stateTrace.size(), script->states.size());
    const std::vector<std::string> opening(stateTrace.begin(), stateTrace.begin() + 3);
    EXPECT_EQ(opening, (std::vector<std::string>{"CRAPS_SETUP [0]\n", "CRAPS_CHOOSE_ROLLER [1]\n",
                                                 "CRAPS_BANTER [2]\n"}));
    // Checks the traced name and number at the first time this state is entered, then stops.
    for (size_t index = 0; index < stateTrace.size(); ++index)
        if (script->states[index] == Craps::kOddsReturned)
        {
            EXPECT_EQ(stateTrace[index], "CRAPS_STICKMAN_ODDS_RETURNED [8]\n");
            break;
        }
    EXPECT_EQ(rounds, kRounds);
    EXPECT_GT(pointsSet, 0);
    EXPECT_GT(sevenOuts, 0);
    // The dice pass on a seven-out.
    EXPECT_GT(shooters.size(), 2u);
}

// Covers animations off and on, each with a speed delay of 0 and of 3.
INSTANTIATE_TEST_SUITE_P(Speeds, CrapsRoundTest,
                         ::testing::Values(std::pair{0, 0}, std::pair{1, 0}, std::pair{1, 3},
                                           std::pair{0, 3}));
} // namespace
