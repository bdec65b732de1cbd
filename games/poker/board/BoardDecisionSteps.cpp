/*
 * Picks fold, check, bet, call or raise for the current seat from module-wide state that Consult
 * fills, so Consult has to run before the steps that use the table, the seat or its numbers.
 * FirstRoundByIntent and LaterRoundByIntent act on an intent kept per chair in BoardSeatMemory,
 * which carries over from one decision to the next. When that intent asks for a new look, PotOdds
 * or ChooseRaiseLevel weighs the stored win estimate and may write a raise or bluff level, which
 * RaiseIntentStep then puts to a random test.
 */
#include "games/poker/board/BoardDecisionSteps.h"

#include "games/poker/board/BoardDraw.h"
#include "games/poker/board/BoardSeatMemory.h"

namespace
{
constexpr int32_t kFreeBetFloor = 10;
constexpr int16_t kRiverNoise = 10;

PokerGame* table = nullptr;
PokerPlayer* seat = nullptr;
int32_t chair = 0;
std::optional<BoardPersonality> numbers;
std::optional<BoardPersonality> raiseNumbers;
int32_t bluffFactor = 1;

BoardSeatMemory& Memory()
{
    return BoardSeatMemory::Get();
}

// Gives a reference into the shared memory, so an assignment through it changes how this chair
// plays its later turns.
int16_t& SeatIntent()
{
    return Memory().intent[chair];
}

bool IsBluff(int32_t intent)
{
    return intent >= BoardDecisionSteps::kBluffLevel1 && intent <= BoardDecisionSteps::kBluffLevel3;
}

bool IsRaiseIntent(int32_t intent)
{
    return (intent >= BoardDecisionSteps::kRaiseLevel1 &&
            intent <= BoardDecisionSteps::kRaiseLevel3) ||
           IsBluff(intent);
}

// Gives 1 to 3 for both families, which relies on the three levels of each being consecutive
// values.
int32_t LevelOf(int32_t intent)
{
    return IsBluff(intent) ? intent - BoardDecisionSteps::kBluffLevel1 + 1
                           : intent - BoardDecisionSteps::kRaiseLevel1 + 1;
}

// (base + draws of random(n)) / 100: the flop's random factors.
double Spread(int32_t base, int32_t draws, int32_t n)
{
    int32_t sum = base;
    for (int32_t i = 0; i < draws; ++i)
        sum += BoardDecisionSteps::Draw(n);
    return sum / 100.0;
}
} // namespace

// Points the module at one seat at a time. Each call replaces both personalities, so a reference
// taken earlier from Numbers or RaiseNumbers must not be used afterwards. ThePokerGame has to
// exist, since it is used unchecked.
void BoardDecisionSteps::Consult(PersonalityTable group, int32_t factor,
                                 PersonalityTable raiseGroup)
{
    table = ThePokerGame;
    chair = table->GetCurrentSeat();
    seat = table->GetSeat(chair);
    numbers.emplace(*seat, group);
    raiseNumbers.emplace(*seat, raiseGroup);
    bluffFactor = factor;
}

PokerGame& BoardDecisionSteps::Table()
{
    return *table;
}

PokerPlayer& BoardDecisionSteps::Seat()
{
    return *seat;
}

int32_t BoardDecisionSteps::Chair()
{
    return chair;
}

const BoardPersonality& BoardDecisionSteps::Numbers()
{
    return *numbers;
}

const BoardPersonality& BoardDecisionSteps::RaiseNumbers()
{
    return *raiseNumbers;
}

PokerPot& BoardDecisionSteps::Pot()
{
    return table->GetPot();
}

CardSet BoardDecisionSteps::Board()
{
    return table->GetBoardSeat() ? table->GetBoardSeat()->GetCards() : CardSet();
}

int32_t BoardDecisionSteps::Draw(int32_t n)
{
    return BoardDraw::Below(n);
}

bool BoardDecisionSteps::Owed()
{
    return !Pot().MayCheck();
}

// A factor that is not a number has to fail `p >= 0` and so count as a negative one; fast-math
// would let the compiler assume no such value exists.
#if defined(__FAST_MATH__) || (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__)
#error "the board deciders need IEEE comparisons: build them without fast-math"
#endif

double BoardDecisionSteps::Floored(double p)
{
    return p >= 0 ? p : 0;
}

// When the pot allows no further raise, the wish to raise turns into a call.
int32_t BoardDecisionSteps::BetOrRaise()
{
    if (!Owed())
        return kBet;
    return Pot().MayRaise() ? kRaise : kCall;
}

bool BoardDecisionSteps::RaiseTest(int32_t level, int32_t boardUp)
{
    int32_t chance = Numbers().RaiseChance(level);
    // On the river with nothing owed, half the distance to 100 is added: a chance of 40 becomes
    // 70.
    if (boardUp == kRiver && !Owed())
        chance += (100 - chance) / 2;
    if (Draw(100) >= chance)
        return false;
    seat->SetRaiseLevel(level);
    return true;
}

// Sums the checks of the other live seats this round, or gives 0 once one of them has raised. That
// relies on false ending the walk; otherwise later seats would add to the cleared sum.
int32_t BoardDecisionSteps::ChecksBeforeAnyBet()
{
    int32_t sum = 0;
    ForOtherLiveSeats(
        [&](int32_t, const PokerPlayer& them)
        {
            if (Pot().GetRaisesThisRound(them.GetHandIndex()) > 0)
            {
                sum = 0;
                return false;
            }
            sum += Pot().GetChecksThisRound(them.GetHandIndex());
            return true;
        });
    return sum;
}

int32_t BoardDecisionSteps::FreeBet()
{
    if (Owed())
        return kCall;
    if (!table->IsHomeGame())
        return kCheck;
    const int32_t sum = ChecksBeforeAnyBet();
    const int32_t r = Draw(Numbers().CallersWeight() + 1);
    // Checks by the others make a bet likelier: with noise 4 and two checks, a draw of 3 gives 10
    // and checks, while 4 gives 12 and bets.
    if (Memory().noise[chair] + sum * r <= kFreeBetFloor)
        return kCheck;
    seat->SetRaiseLevel(Draw(3) + 1);
    return kBet;
}

void BoardDecisionSteps::FirstRoundNoise()
{
    BoardSeatMemory& memory = Memory();
    const int32_t n = Numbers().NoiseRange();
    // The first draw has its own statement because C++ leaves the order of a subtraction's
    // operands open. Halving the difference keeps the noise centred on zero.
    const int32_t up = Draw(n);
    memory.noise[chair] = static_cast<int16_t>((up - Draw(n)) / 2);
    memory.decidedBoard[chair] = 0;
}

int32_t BoardDecisionSteps::FirstRoundByIntent()
{
    int16_t& intent = SeatIntent();
    if (intent == kFoldUnlessFree)
    {
        if (Owed())
            return kFold;
        return table->IsHomeGame() ? FreeBet() : kCheck;
    }
    if (intent < kRaiseLevel1 || intent > kRaiseLevel3)
        return FreeBet();
    if (!RaiseTest(LevelOf(intent), 0))
        return FreeBet();
    // The drop applies to later turns; this turn still bets or raises at the level just tested.
    if (Draw(100) < Numbers().LevelDropChance())
        --intent;
    return BetOrRaise();
}

int16_t BoardDecisionSteps::LaterNoise(int32_t boardUp)
{
    // The river value equals kFreeBetFloor, so in ChooseRaiseLevel any positive product of checks
    // and draw lifts the bonus.
    if (boardUp == kRiver)
        return kRiverNoise;
    int32_t raises = 0;
    ForOtherLiveSeats(
        [&](int32_t, const PokerPlayer& them)
        {
            raises += Pot().GetRaisesThisHand(them.GetHandIndex());
            return true;
        });
    const int32_t n = Numbers().NoiseRange();
    const int32_t bluff = Draw(Numbers().BluffRange() + 1);
    const int32_t up = Draw(n);
    // Earlier raises by the others damp the noise: 12 up, a bluff draw of 3 against two raises and
    // 4 down leave 2.
    return static_cast<int16_t>(up - bluff * raises - Draw(n));
}

void BoardDecisionSteps::DrawEstimateFactor()
{
    // Four draws of 0 to 20 on a base of 60 give 0.60 to 1.40, centred on 1.
    Memory().estimateFactor[chair] = Spread(60, 4, 21);
}

void BoardDecisionSteps::DrawOutsFactor()
{
    Memory().outsFactor[chair] = Spread(60, 4, 21);
}

void BoardDecisionSteps::DrawOpponentFactors()
{
    // Each opponent gets a separate factor from 0.25 to 1.75, also centred on 1 but wider.
    for (int32_t other = 0; other < PokerGame::kSeats; ++other)
        Memory().opponentFactor[chair][other] = Spread(25, 3, 51);
}

double BoardDecisionSteps::ActionFactor(int32_t other)
{
    const int32_t at = table->GetSeat(other)->GetHandIndex();
    const int32_t raisesNow = Pot().GetRaisesThisRound(at);
    const int32_t callsNow = Pot().GetCallsThisRound(at);
    const BoardPersonality& n = Numbers();
    // This round's actions are taken out of the hand totals so they count once, under their own
    // weights: three raises in the hand, one of them now, count two under weight 1 and one under
    // weight 3.
    return 1 + n.ActionWeight(1) * (Pot().GetRaisesThisHand(at) - raisesNow) +
           n.ActionWeight(2) * (Pot().GetCallsThisHand(at) - callsNow) +
           n.ActionWeight(3) * raisesNow + n.ActionWeight(4) * callsNow;
}

void BoardDecisionSteps::Reconsider(int32_t liveCount, double estimate)
{
    BoardSeatMemory& memory = Memory();
    int16_t& intent = SeatIntent();
    // A changed number of live players voids the old plan, except for the two intents that stand
    // regardless. The new estimate is stored in either case.
    if (memory.liveAtEstimate[chair] != liveCount && intent != kStrongest && intent != kKeepCalling)
    {
        memory.liveAtEstimate[chair] = static_cast<int16_t>(liveCount);
        intent = kReconsider;
    }
    memory.winEstimate[chair] = estimate;
}

int32_t BoardDecisionSteps::StrongestHand(int32_t checkOdds)
{
    seat->SetRaiseLevel(3);
    if (Owed())
        return BetOrRaise();
    bool allCheckedOnce = true;
    ForOtherLiveSeats(
        [&](int32_t, const PokerPlayer& them)
        {
            // One seat that has not checked exactly once settles the answer, and the hand is then
            // checked one time in checkOdds.
            allCheckedOnce = Pot().GetChecksThisRound(them.GetHandIndex()) == 1;
            return allCheckedOnce;
        });
    if (allCheckedOnce)
        return kBet;
    return Draw(checkOdds) != 0 ? kBet : kCheck;
}

// Compares the expected return with the price: a win estimate of 0.25, a pot of 80 and 10 to call
// give 2.0. An empty result means a raise or bluff level is now in the intent and the caller must
// act on it.
std::optional<int32_t> BoardDecisionSteps::PotOdds(int32_t liveCount)
{
    const double ratio = Memory().winEstimate[chair] * static_cast<double>(Pot().GetPotTotal()) /
                         static_cast<double>(Pot().AmountToCall());
    const auto n = static_cast<int16_t>(Numbers().FoldSpread() * (liveCount - 1));
    const int32_t first = Draw(n);
    const int32_t second = Draw(n);
    // With n at 4 the limit runs from 0.7 to 1.6; more live players widen the spread and raise its
    // average.
    const double limit = 1 + 0.1 * (first - second + Draw(n));
    if (limit >= ratio)
        return kFold;
    if (ChooseRaiseLevel(liveCount))
        return std::nullopt;
    if (Draw(100) < Numbers().KeepCallingChance())
        SeatIntent() = kKeepCalling;
    return kCall;
}

int32_t BoardDecisionSteps::RaiseIntentStep(int32_t boardUp)
{
    int16_t& intent = SeatIntent();
    if (!RaiseTest(LevelOf(intent), boardUp))
        return NoRaiseStep();
    // A bluff that can no longer raise folds, since calling would not carry it through.
    if (Owed() && !Pot().MayRaise() && IsBluff(intent))
        return kFold;
    // A dropped bluff continues as a plain raise intent one level lower, so bluff level 3 becomes
    // raise level 2; from level 1 it becomes keep calling.
    if (Draw(100) < Numbers().LevelDropChance())
        intent = static_cast<int16_t>(LevelOf(intent) == 1 ? kKeepCalling
                                                           : kRaiseLevel1 + LevelOf(intent) - 2);
    else if (Draw(100) < Numbers().LateNumber())
        intent = kReconsider;
    return BetOrRaise();
}

int32_t BoardDecisionSteps::NoRaiseStep()
{
    int16_t& intent = SeatIntent();
    if (Owed() && IsBluff(intent))
        return kFold;
    if (Draw(100) < Numbers().LateNumber())
        intent = kReconsider;
    return Owed() ? kCall : kCheck;
}

int32_t BoardDecisionSteps::LaterRoundByIntent(int32_t boardUp, int32_t liveCount)
{
    const int16_t intent = SeatIntent();
    if (intent == kStrongest)
        return StrongestHand();
    if (intent == kReconsider)
    {
        if (Pot().MustCall())
        {
            if (const std::optional<int32_t> action = PotOdds(liveCount))
                return *action;
        }
        else if (!ChooseRaiseLevel(liveCount))
            return kCheck;
    }
    // The intent is read again because the steps above may have just replaced it.
    if (IsRaiseIntent(SeatIntent()))
        return RaiseIntentStep(boardUp);
    return NoRaiseStep();
}

// Returns 1 after storing a level, or 0 with the intent untouched. With four live players and even
// draws the fair share is 0.25, so margins of 20, 10 and 5 set bars at 0.45, 0.35 and 0.30. A win
// estimate of 0.32 gives raise level 1; 0.22 with a lift of 30 gives a bonus of 0.42 and bluff
// level 2.
int32_t BoardDecisionSteps::ChooseRaiseLevel(int32_t liveCount)
{
    BoardSeatMemory& memory = Memory();
    const double win = memory.winEstimate[chair];
    const int32_t sum = ChecksBeforeAnyBet();
    // Omaha's multiplied draw keeps to 16 bits before it meets the checks.
    const BoardPersonality& own = RaiseNumbers();
    const auto r = static_cast<int16_t>(bluffFactor * Draw(own.CallersWeight() + 1));
    const int32_t lift = memory.noise[chair] + sum * r;
    const double bonus = lift > kFreeBetFloor ? win + (lift - kFreeBetFloor) / 100.0 : win;
    const int32_t m3 = own.RaiseMargin(3);
    const int32_t m2 = own.RaiseMargin(2);
    const int32_t m1 = own.RaiseMargin(1);
    const int32_t n = own.FairShareSpread();
    const int32_t up = Draw(n);
    const double fair = (1 + up / 100.0 - Draw(n) / 100.0) / liveCount;
    const double t3 = fair + m3 / 100.0;
    const double t2 = fair + m2 / 100.0;
    const double t1 = fair + m1 / 100.0;
    int16_t set = 0;
    // The plain estimate is tried against all three bars before the bonus, so a hand that earns
    // even the lowest raise is not marked as a bluff.
    if (win > t3)
        set = kRaiseLevel3;
    else if (win > t2)
        set = kRaiseLevel2;
    else if (win > t1)
        set = kRaiseLevel1;
    else if (bonus > t3)
        set = kBluffLevel3;
    else if (bonus > t2)
        set = kBluffLevel2;
    else if (bonus > t1)
        set = kBluffLevel1;
    if (set == 0)
        return 0;
    SeatIntent() = set;
    return 1;
}
