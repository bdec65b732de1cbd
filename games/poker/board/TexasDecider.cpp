#include "games/poker/board/TexasDecider.h"

#include "games/poker/board/BoardDraw.h"
#include "games/poker/board/BoardSeatMemory.h"
#include "games/poker/table/HandSwitches.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

namespace
{
enum Action : int32_t
{
    kFold,
    kCheck,
    kBet,
    kCall,
    kRaise,
};

enum Intent : int16_t
{
    kFoldUnlessFree = 0,
    kReconsider = 1,
    kKeepCalling = 2,
    kRaiseLevel1 = 3,
    kRaiseLevel3 = 5,
    kStrongest = 6,
    kBluffLevel1 = 10,
    kBluffLevel3 = 12,
};

constexpr int32_t kFlop = 3;
constexpr int32_t kRiver = 5;
constexpr int32_t kUnseenBase = 50;
constexpr int32_t kFreeBetFloor = 10;

// The consulted seat, its chair and the table, set by DecideTexasAction.
PokerPlayer* seat = nullptr;
int32_t chair = 0;
PokerGame* table = nullptr;

int32_t D(int32_t n)
{
    return BoardDraw::Below(n);
}

BoardSeatMemory& Memory()
{
    return BoardSeatMemory::Get();
}

PokerPot& Pot()
{
    return table->GetPot();
}

bool IsBluff(int32_t intent)
{
    return intent >= kBluffLevel1 && intent <= kBluffLevel3;
}

bool IsRaiseIntent(int32_t intent)
{
    return (intent >= kRaiseLevel1 && intent <= kRaiseLevel3) || IsBluff(intent);
}

int32_t LevelOf(int32_t intent)
{
    return IsBluff(intent) ? intent - kBluffLevel1 + 1 : intent - kRaiseLevel1 + 1;
}

// A product that went negative or stopped being a number stays at 0.
double Floored(double p)
{
    return p >= 0 ? p : 0;
}

template <typename Visit> void ForOtherLiveSeats(Visit visit)
{
    for (int32_t other = 0; other < PokerGame::kSeats; ++other)
        if (const PokerPlayer* them = table->GetSeat(other);
            other != chair && them && them->GetStatus() == PokerPlayer::kIn)
            if (!visit(other, *them))
                return;
}

CardSet Board()
{
    return table->GetBoardSeat() ? table->GetBoardSeat()->GetCards() : CardSet();
}
} // namespace

bool TexasDecider::Owed()
{
    return !Pot().MayCheck();
}

int32_t TexasDecider::BetOrRaise()
{
    if (!Owed())
        return kBet;
    return Pot().MayRaise() ? kRaise : kCall;
}

void TexasDecider::ConsultCurrentSeat()
{
    table = ThePokerGame;
    chair = table->GetCurrentSeat();
    seat = table->GetSeat(chair);
}

int32_t TexasDecider::DecideTexasAction(int32_t boardUp, int32_t dealtCount, int32_t liveCount)
{
    ConsultCurrentSeat();
    return boardUp == 0 ? DecideTexasFirstRound(dealtCount, liveCount)
                        : DecideTexasLaterRound(boardUp, dealtCount, liveCount);
}

bool TexasDecider::RaiseTest(int32_t level, int32_t boardUp)
{
    int32_t chance = seat->TexasRaiseChance(level);
    if (boardUp == kRiver && !Owed())
        chance += (100 - chance) / 2;
    if (D(100) >= chance)
        return false;
    seat->SetRaiseLevel(level);
    return true;
}

int32_t TexasDecider::ChecksBeforeAnyBet()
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

int32_t TexasDecider::FreeBet()
{
    if (Owed())
        return kCall;
    if (!table->IsHomeGame())
        return kCheck;
    const int32_t sum = ChecksBeforeAnyBet();
    const int32_t r = D(seat->TexasCallersWeight() + 1);
    if (Memory().noise[chair] + sum * r <= kFreeBetFloor)
        return kCheck;
    seat->SetRaiseLevel(D(3) + 1);
    return kBet;
}

int32_t TexasDecider::DecideTexasFirstRound(int32_t dealtCount, int32_t liveCount)
{
    BoardSeatMemory& memory = Memory();
    int16_t& intent = memory.intent[chair];
    if (memory.decidedBoard[chair] != 0)
    {
        const int32_t n = seat->TexasNoiseRange();
        const int32_t up = D(n);
        memory.noise[chair] = static_cast<int16_t>((up - D(n)) / 2);
        memory.startClass[chair] = seat->GetCards().StartingHandClass();
        memory.decidedBoard[chair] = 0;
        const int32_t startClass = memory.startClass[chair];
        const auto p =
            static_cast<int32_t>(100 * seat->TexasStartingHandChance(startClass, dealtCount));
        if (p <= D(100))
            intent = kFoldUnlessFree;
        else
        {
            const auto trials =
                static_cast<int16_t>(startClass - liveCount + seat->TexasLooseness() + 9);
            int32_t hits = 0;
            for (int32_t trial = 0; trial < trials; ++trial)
            {
                const auto q = static_cast<int32_t>(
                    10 * seat->TexasStartingHandChance(startClass, dealtCount));
                if (q > D(100))
                    ++hits;
            }
            intent = hits >= 5 ? 5 : hits >= 3 ? 4 : hits >= 1 ? 3 : 2;
        }
    }
    if (intent == kFoldUnlessFree)
    {
        if (Owed())
            return kFold;
        return table->IsHomeGame() ? FreeBet() : kCheck;
    }
    if (intent >= kRaiseLevel1 && intent <= kRaiseLevel3)
    {
        if (!RaiseTest(LevelOf(intent), 0))
            return FreeBet();
        if (D(100) < seat->TexasLevelDropChance())
            --intent;
        return BetOrRaise();
    }
    return FreeBet();
}

void TexasDecider::DrawFlopFactors()
{
    BoardSeatMemory& memory = Memory();
    const auto spread = [](int32_t base, int32_t draws, int32_t n)
    {
        int32_t sum = base;
        for (int32_t i = 0; i < draws; ++i)
            sum += D(n);
        return sum / 100.0;
    };
    memory.estimateFactor[chair] = spread(60, 4, 21);
    memory.outsFactor[chair] = spread(60, 4, 21);
    for (int32_t other = 0; other < PokerGame::kSeats; ++other)
        memory.opponentFactor[chair][other] = spread(25, 3, 51);
    const int32_t a = seat->TexasNerveRangeA();
    const int32_t a1 = D(a);
    memory.flushFear3[chair] = 1 + 0.1 * (a1 + D(a));
    const int32_t b = seat->TexasNerveRangeB();
    const int32_t b1 = D(b);
    memory.flushFear4[chair] = 1 + 0.1 * (b1 + D(b));
}

void TexasDecider::Analyze(int32_t boardUp, int32_t dealtCount, int32_t liveCount)
{
    BoardSeatMemory& memory = Memory();
    const CardSet cards = seat->GetCards();
    const CardSet board = Board();
    if (boardUp < kRiver)
    {
        uint32_t made = 0, improved = 0, same = 0, none = 0;
        cards.AnalyzeHoldemDraws(board, made, improved, same, none);
        memory.madeOuts[chair] = static_cast<int32_t>(made);
        int32_t raises = 0;
        ForOtherLiveSeats(
            [&](int32_t, const PokerPlayer& them)
            {
                raises += Pot().GetRaisesThisHand(them.GetHandIndex());
                return true;
            });
        const int32_t n = seat->TexasNoiseRange();
        const int32_t bluff = D(seat->TexasBluffRange() + 1);
        const int32_t up = D(n);
        memory.noise[chair] = static_cast<int16_t>(up - bluff * raises - D(n));
    }
    else
        memory.noise[chair] = 10;
    for (int32_t c = BoardSeatMemory::kClasses; c >= 1; --c)
    {
        uint32_t beats = 0, ties = 0, loses = 0;
        cards.AnalyzeHoldemHand(board, beats, ties, loses, static_cast<int16_t>(c));
        memory.classBeats[chair][c - 1] = static_cast<int32_t>(beats);
        memory.classTies[chair][c - 1] = static_cast<int32_t>(ties);
        memory.classLoses[chair][c - 1] = static_cast<int32_t>(loses);
    }
    memory.decidedBoard[chair] = static_cast<int16_t>(boardUp);
    memory.liveAtEstimate[chair] = static_cast<int16_t>(liveCount);
    if (boardUp == kFlop)
        DrawFlopFactors();
    memory.winEstimate[chair] = EstimateTexasWinChance(boardUp, dealtCount);
    memory.intent[chair] = kReconsider;
    if (boardUp == kRiver)
    {
        bool beaten = false;
        for (int32_t beats : memory.classBeats[chair])
            beaten = beaten || beats > 0;
        if (!beaten)
            memory.intent[chair] = kStrongest;
    }
}

int32_t TexasDecider::StrongestHand()
{
    seat->SetRaiseLevel(3);
    if (Owed())
        return BetOrRaise();
    bool allCheckedOnce = true;
    ForOtherLiveSeats(
        [&](int32_t, const PokerPlayer& them)
        {
            allCheckedOnce = Pot().GetChecksThisRound(them.GetHandIndex()) == 1;
            return allCheckedOnce;
        });
    if (allCheckedOnce)
        return kBet;
    return D(8) != 0 ? kBet : kCheck;
}

int32_t TexasDecider::RaiseIntentStep(int32_t boardUp)
{
    int16_t& intent = Memory().intent[chair];
    if (!RaiseTest(LevelOf(intent), boardUp))
        return NoRaiseStep();
    if (Owed() && !Pot().MayRaise() && IsBluff(intent))
        return kFold;
    if (D(100) < seat->TexasLevelDropChance())
        intent = static_cast<int16_t>(LevelOf(intent) == 1 ? kKeepCalling
                                                           : kRaiseLevel1 + LevelOf(intent) - 2);
    else if (D(100) < seat->TexasLateNumber())
        intent = kReconsider;
    return BetOrRaise();
}

int32_t TexasDecider::NoRaiseStep()
{
    int16_t& intent = Memory().intent[chair];
    if (Owed() && IsBluff(intent))
        return kFold;
    if (D(100) < seat->TexasLateNumber())
        intent = kReconsider;
    return Owed() ? kCall : kCheck;
}

int32_t TexasDecider::PotOdds(int32_t liveCount)
{
    BoardSeatMemory& memory = Memory();
    const double ratio = memory.winEstimate[chair] * static_cast<double>(Pot().GetPotTotal()) /
                         static_cast<double>(Pot().AmountToCall());
    const auto n = static_cast<int16_t>(seat->TexasLateSpread() * (liveCount - 1));
    const int32_t first = D(n);
    const int32_t second = D(n);
    const double limit = 1 + 0.1 * (first - second + D(n));
    if (limit >= ratio)
        return kFold;
    if (ChooseRaiseLevel(liveCount))
        return -1;
    if (D(100) < seat->TexasLateChance())
        memory.intent[chair] = kKeepCalling;
    return kCall;
}

int32_t TexasDecider::DecideTexasLaterRound(int32_t boardUp, int32_t dealtCount, int32_t liveCount)
{
    BoardSeatMemory& memory = Memory();
    int16_t& intent = memory.intent[chair];
    if (memory.decidedBoard[chair] != boardUp)
        Analyze(boardUp, dealtCount, liveCount);
    else
    {
        if (memory.liveAtEstimate[chair] != liveCount && intent != kStrongest &&
            intent != kKeepCalling)
        {
            memory.liveAtEstimate[chair] = static_cast<int16_t>(liveCount);
            intent = kReconsider;
        }
        memory.winEstimate[chair] = EstimateTexasWinChance(boardUp, dealtCount);
    }
    if (intent == kStrongest)
        return StrongestHand();
    if (intent == kReconsider)
    {
        if (Pot().MustCall())
        {
            if (const int32_t action = PotOdds(liveCount); action >= 0)
                return action;
        }
        else if (!ChooseRaiseLevel(liveCount))
            return kCheck;
    }
    if (IsRaiseIntent(intent))
        return RaiseIntentStep(boardUp);
    return NoRaiseStep();
}

double TexasDecider::OpponentFactor(int32_t other)
{
    BoardSeatMemory& memory = Memory();
    const PokerPlayer& them = *table->GetSeat(other);
    const int32_t at = them.GetHandIndex();
    const int32_t raisesNow = Pot().GetRaisesThisRound(at);
    const int32_t callsNow = Pot().GetCallsThisRound(at);
    double f = 1 + seat->TexasActionWeight1() * (Pot().GetRaisesThisHand(at) - raisesNow) +
               seat->TexasActionWeight2() * (Pot().GetCallsThisHand(at) - callsNow) +
               seat->TexasActionWeight3() * raisesNow + seat->TexasActionWeight4() * callsNow;
    const CardSet board = Board();
    const int32_t suited = board.MaxSuitCount();
    if (suited == 3 || suited == 4)
    {
        const uint8_t category =
            seat->GetCards().Concat(board).Evaluate(HandSwitches::HighHand).GetCategory();
        if (category < HandValue::Flush)
            f *= suited == 3 ? memory.flushFear3[chair] : memory.flushFear4[chair];
    }
    return f;
}

double TexasDecider::EstimateTexasWinChance(int32_t boardUp, int32_t dealtCount)
{
    BoardSeatMemory& memory = Memory();
    double p = 1;
    const double scale = seat->TexasWinChanceScale() / dealtCount;
    const bool tournament = table->InTournament() != 0;
    ForOtherLiveSeats(
        [&](int32_t other, const PokerPlayer&)
        {
            const double rate = seat->TexasOpponentActionRate(other, dealtCount, tournament);
            const bool active = memory.opponentFactor[chair][other] * rate > scale;
            const double f = active ? 1 : OpponentFactor(other);
            for (int32_t c = BoardSeatMemory::kClasses; c >= 1; --c)
            {
                const double beats = memory.classBeats[chair][c - 1];
                const double ties = memory.classTies[chair][c - 1];
                const double total = beats + ties + memory.classLoses[chair][c - 1];
                const double weight = active
                                          ? ImproveChance(static_cast<int16_t>(c))
                                          : seat->TexasOpponentHandChance(other, c, dealtCount) * f;
                p = Floored(p * (1 - weight * (beats + ties / 4) / total));
            }
            return true;
        });
    double estimate = Floored(p * memory.estimateFactor[chair]);
    if (boardUp < kRiver)
        estimate += seat->TexasPotChanceScale() * memory.madeOuts[chair] / (kUnseenBase - boardUp) *
                    memory.outsFactor[chair];
    return estimate > 100 ? 100 : estimate;
}

int32_t TexasDecider::ChooseRaiseLevel(int32_t liveCount)
{
    BoardSeatMemory& memory = Memory();
    const double win = memory.winEstimate[chair];
    const int32_t sum = ChecksBeforeAnyBet();
    const int32_t r = D(seat->TexasCallersWeight() + 1);
    const int32_t lift = memory.noise[chair] + sum * r;
    const double bonus = lift > kFreeBetFloor ? win + (lift - kFreeBetFloor) / 100.0 : win;
    const int32_t m3 = seat->TexasLevelThreshold(3);
    const int32_t m2 = seat->TexasLevelThreshold(2);
    const int32_t m1 = seat->TexasLevelThreshold(1);
    const int32_t n = seat->TexasThresholdNoise();
    const int32_t up = D(n);
    const double fair = (1 + up / 100.0 - D(n) / 100.0) / liveCount;
    const double t3 = fair + m3 / 100.0;
    const double t2 = fair + m2 / 100.0;
    const double t1 = fair + m1 / 100.0;
    int16_t set = 0;
    if (win > t3)
        set = kRaiseLevel3;
    else if (win > t2)
        set = kRaiseLevel3 - 1;
    else if (win > t1)
        set = kRaiseLevel1;
    else if (bonus > t3)
        set = kBluffLevel3;
    else if (bonus > t2)
        set = kBluffLevel3 - 1;
    else if (bonus > t1)
        set = kBluffLevel1;
    if (set == 0)
        return 0;
    memory.intent[chair] = set;
    return 1;
}
