/*
 * Plays a seat whose board is turned card by card, with whatever differs between the games called
 * through the pointers in Rules. Decide brings the chair's memory up to date, then ByIntent turns
 * the stored intent into an action. The intent outlives the turn: a call or raise may lower it,
 * settle it or send it back to kReconsider, so the draws of one turn shape the next. The first
 * decision of a new round overwrites it in Analyze.
 */
#include "games/poker/board/TurnedBoardDecider.h"

#include "games/poker/board/BoardDecisionSteps.h"
#include "games/poker/board/BoardSeatMemory.h"
#include "games/poker/table/PokerPlayer.h"
#include "games/poker/table/PokerPot.h"

#include <algorithm>

namespace
{
using Steps = BoardDecisionSteps;

// Keeps the folding limit in PotOdds above zero: 1 + 0.05 * -19 = 0.05.
constexpr int32_t kLowestFoldTerm = -19;
constexpr int32_t kThirdCard = 3;
constexpr int32_t kCheckDivisor = 35;

BoardSeatMemory& Memory()
{
    return BoardSeatMemory::Get();
}

// Returns a reference, so assigning to it changes the intent the chair brings to its next
// decision.
int16_t& SeatIntent()
{
    return Memory().intent[Steps::Chair()];
}

// The intents a change in the live count leaves alone.
bool KeepsIntent(int32_t intent)
{
    // The raise and bluff levels are not among these, so a changed live count sends a seat holding
    // one back to kReconsider.
    return intent == Steps::kKeepCalling || intent == Steps::kStrongest ||
           intent == TurnedBoardDecider::kSureEarly ||
           intent == TurnedBoardDecider::kNearSureLast ||
           intent == TurnedBoardDecider::kNearSureEarly;
}

// 0 for an intent that raises at no level.
int32_t LevelOf(int32_t intent)
{
    switch (intent)
    {
        case Steps::kRaiseLevel3:
        case Steps::kBluffLevel3:
        case TurnedBoardDecider::kSureEarly:
        case TurnedBoardDecider::kNearSureEarly:
            return 3;
        case Steps::kRaiseLevel2:
        case Steps::kBluffLevel2:
            return 2;
        case Steps::kRaiseLevel1:
        case Steps::kBluffLevel1:
            return 1;
        // kKeepCalling ends here, which leads RaiseDispatch to the no-raise step. kNearSureLast
        // would too, but ByIntent handles it first.
        default:
            return 0;
    }
}

int32_t BluffOf(int32_t level)
{
    // Relies on the three bluff intents having consecutive values: level 3 is kBluffLevel1 + 2.
    return Steps::kBluffLevel1 + level - 1;
}

int16_t LevelBelow(int32_t level)
{
    // Level 3 gives kRaiseLevel2 and level 1 gives kKeepCalling. The result is never a bluff or a
    // sure intent, whichever kind the seat held at that level.
    return static_cast<int16_t>(level == 1 ? int32_t{Steps::kKeepCalling}
                                           : Steps::kRaiseLevel1 + level - 2);
}
} // namespace

int32_t TurnedBoardDecider::Decide(const Rules& rules, int32_t boardUp, int32_t dealtCount,
                                   int32_t liveCount)
{
    BoardSeatMemory& memory = Memory();
    const int32_t chair = Steps::Chair();
    // A new board count means a full analysis, and a changed live count reopens the intent.
    // Otherwise only the estimate is refreshed; a settled intent takes that path even when seats
    // have left.
    if (memory.decidedBoard[chair] != boardUp)
        Analyze(rules, boardUp, dealtCount, liveCount);
    else if (memory.liveAtEstimate[chair] != liveCount && !KeepsIntent(memory.intent[chair]))
    {
        memory.liveAtEstimate[chair] = static_cast<int16_t>(liveCount);
        memory.winEstimate[chair] = rules.winEstimate(boardUp, dealtCount);
        memory.intent[chair] = Steps::kReconsider;
    }
    else
        memory.winEstimate[chair] = rules.winEstimate(boardUp, dealtCount);
    return ByIntent(rules, boardUp, liveCount);
}

double TurnedBoardDecider::OpponentWeight(int32_t other, bool checksCount)
{
    PokerPot& pot = Steps::Pot();
    // The pot counts actions by hand index, while ActionFactor takes the chair, so both numbers
    // are needed.
    const int32_t at = Steps::Table().GetSeat(other)->GetHandIndex();
    const bool quiet =
        checksCount && pot.GetRaisesThisRound(at) == 0 && pot.GetCallsThisRound(at) == 0;
    const int32_t checks = quiet ? pot.GetChecksThisRound(at) : 0;
    const double f = Steps::ActionFactor(other);
    // Looseness 7 and five checks take 7 * 5 / 35 = 1 off the weight, so checking makes an
    // opponent look weaker, the more so to a loose seat.
    return f - Steps::Numbers().Looseness() * checks / kCheckDivisor;
}

void TurnedBoardDecider::Analyze(const Rules& rules, int32_t boardUp, int32_t dealtCount,
                                 int32_t liveCount)
{
    BoardSeatMemory& memory = Memory();
    const int32_t chair = Steps::Chair();
    // The chair's random factors are drawn with no card up and kept for the later rounds, which
    // adjust only the noise.
    if (boardUp == 0)
    {
        Steps::DrawEstimateFactor();
        Steps::DrawOutsFactor();
        Steps::DrawOpponentFactors();
        memory.noise[chair] = Steps::LaterNoise(0);
    }
    else if (rules.lowersNoise(boardUp))
    {
        int32_t raises = 0;
        Steps::ForOtherLiveSeats(
            [&](int32_t, const PokerPlayer& them)
            {
                raises += Steps::Pot().GetRaisesThisRound(them.GetHandIndex());
                return true;
            });
        // One draw is multiplied by all the others' raises: a draw of 2 against three raises
        // lowers the noise by 6. The + 1 keeps the argument at least 1 when the range is 0.
        const int32_t bluff = Steps::Draw(Steps::Numbers().BluffRange() + 1);
        memory.noise[chair] = static_cast<int16_t>(memory.noise[chair] - bluff * raises);
    }
    memory.decidedBoard[chair] = static_cast<int16_t>(boardUp);
    memory.liveAtEstimate[chair] = static_cast<int16_t>(liveCount);
    rules.estimateHand(boardUp);
    memory.winEstimate[chair] = rules.winEstimate(boardUp, dealtCount);
    memory.intent[chair] = Steps::kReconsider;
    // Comes last, because the reset to kReconsider just above would wipe out its mark.
    rules.markStrongHand(boardUp);
}

int32_t TurnedBoardDecider::ByIntent(const Rules& rules, int32_t boardUp, int32_t liveCount)
{
    switch (SeatIntent())
    {
        case Steps::kStrongest:
            return Steps::StrongestHand();
        case kNearSureLast:
            return NearSureLast();
        case Steps::kReconsider:
            // Only an undecided seat weighs the pot odds; the raise, bluff and calling intents
            // under default act without them.
            if (Steps::Pot().MustCall())
                return PotOdds(rules, boardUp, liveCount);
            return Steps::ChooseRaiseLevel(liveCount) ? RaiseDispatch(rules, boardUp)
                                                      : Steps::kCheck;
        default:
            return RaiseDispatch(rules, boardUp);
    }
}

int32_t TurnedBoardDecider::NearSureLast()
{
    if (!Steps::Owed())
        return Steps::StrongestHand(5);
    Steps::Seat().SetRaiseLevel(3);
    if (!Steps::Pot().MayRaise())
        return Steps::kCall;
    // Both draws must fall below the drop chance, so at 20 percent the seat gives up this intent
    // about 4 times in 100. From then on its turns go through RaiseDispatch.
    if (Steps::Draw(100) < Steps::Numbers().LevelDropChance() &&
        Steps::Draw(100) < Steps::Numbers().LevelDropChance())
        SeatIntent() = Steps::kRaiseLevel3;
    return Steps::kRaise;
}

int32_t TurnedBoardDecider::PotOdds(const Rules& rules, int32_t boardUp, int32_t liveCount)
{
    PokerPot& pot = Steps::Pot();
    // The price of staying as a part of the pot: 10 to call into 100 is 0.1, and an estimate of
    // 0.15 makes the ratio 1.5. With a fold term of 4 the limit is 1.2, so the seat stays.
    // ByIntent comes here only when a call is due.
    const double share =
        static_cast<double>(pot.AmountToCall()) / static_cast<double>(pot.GetPotTotal());
    const double ratio = Memory().winEstimate[Steps::Chair()] / share;
    const int32_t x = std::max(rules.foldTerm(boardUp, liveCount), kLowestFoldTerm);
    if (ratio <= 1 + 0.05 * x)
        return Steps::kFold;
    if (Steps::ChooseRaiseLevel(liveCount))
        return RaiseDispatch(rules, boardUp);
    // Once settled on calling, the seat skips the pot odds until the next board card, even if the
    // live count changes.
    if (Steps::Draw(100) < Steps::Numbers().KeepCallingChance())
        SeatIntent() = Steps::kKeepCalling;
    return Steps::kCall;
}

int32_t TurnedBoardDecider::RaiseDispatch(const Rules& rules, int32_t boardUp)
{
    // The level is fixed here, but the intent is a reference, so the tests after the draws below
    // read its changed value.
    int16_t& intent = SeatIntent();
    const int32_t level = LevelOf(intent);
    if (level == 0)
        return Steps::NoRaiseStep();
    const bool owed = Steps::Owed();
    int32_t chance = Steps::Numbers().RaiseChance(level);
    // With nothing owed in the last round the chance goes halfway to 100, so 40 becomes 70; the
    // early halving turns 40 into 20.
    if (boardUp == rules.lastRound && !owed)
        chance += (100 - chance) / 2;
    else if (rules.halvesEarlyRaises && boardUp < kThirdCard && intent != kSureEarly && owed)
        chance /= 2;
    if (Steps::Draw(100) >= chance)
        return Steps::NoRaiseStep();
    Steps::Seat().SetRaiseLevel(level);
    PokerPot& pot = Steps::Pot();
    // A bluff that can no longer be raised has nothing to win by calling, so it folds.
    if (owed && !pot.MayRaise() && intent == BluffOf(level))
        return Steps::kFold;
    if (Steps::Draw(100) < Steps::Numbers().LevelDropChance())
        intent = LevelBelow(level);
    else if ((level != 3 || intent != kSureEarly) &&
             Steps::Draw(100) < Steps::Numbers().LateNumber())
        intent = Steps::kReconsider;
    if (!owed)
        return Steps::kBet;
    if (level == 3)
    {
        if (!pot.MayRaise())
            return Steps::kCall;
        // Half the time a level-3 hand only calls where it could raise, which hides its strength;
        // kNearSureEarly raises regardless.
        const bool calls = Steps::Draw(2) == 0;
        return calls && intent != kNearSureEarly ? Steps::kCall : Steps::kRaise;
    }
    // Below level 3 a permitted raise is made half the time; otherwise a bluff folds and a real
    // hand calls.
    if (pot.MayRaise() && Steps::Draw(2) != 0)
        return Steps::kRaise;
    return intent == BluffOf(level) ? Steps::kFold : Steps::kCall;
}
