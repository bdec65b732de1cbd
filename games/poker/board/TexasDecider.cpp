/*
 * Picks the action of the table's current seat in a Texas hand. Before the flop a starting-hand
 * class and random draws fix an intent; afterwards the intent rests on counts of the hands that
 * beat the seat and on a win estimate, and shared steps turn it into an action. Results are kept
 * in BoardSeatMemory by chair, so later turns of a round reuse them. The first decision at each
 * board count runs Analyze, which has to fill the class counts before the estimate reads them.
 */
#include "games/poker/board/TexasDecider.h"

#include "games/poker/board/BoardDecisionSteps.h"
#include "games/poker/board/BoardSeatMemory.h"
#include "games/poker/table/HandSwitches.h"
#include "games/poker/table/PokerPlayer.h"

namespace
{
using Steps = BoardDecisionSteps;

// A seat knows its own two cards, so 50 of the 52 are unseen before the board; with three cards up
// the divisor is 50 - 3 = 47.
constexpr int32_t kUnseenBase = 50;

BoardSeatMemory& Memory()
{
    return BoardSeatMemory::Get();
}
} // namespace

void TexasDecider::ConsultCurrentSeat()
{
    Steps::Consult(PersonalityTable::Texas, 1, PersonalityTable::Texas);
}

int32_t TexasDecider::DecideTexasAction(int32_t boardUp, int32_t dealtCount, int32_t liveCount)
{
    ConsultCurrentSeat();
    return boardUp == 0 ? DecideTexasFirstRound(dealtCount, liveCount)
                        : DecideTexasLaterRound(boardUp, dealtCount, liveCount);
}

int32_t TexasDecider::DecideTexasFirstRound(int32_t dealtCount, int32_t liveCount)
{
    BoardSeatMemory& memory = Memory();
    const int32_t chair = Steps::Chair();
    PokerPlayer& seat = Steps::Seat();
    // A chair that has already decided at board count 0 plays its stored intent, so the random
    // draws below are not repeated within the round.
    if (memory.decidedBoard[chair] == 0)
        return Steps::FirstRoundByIntent();
    Steps::FirstRoundNoise();
    memory.startClass[chair] = seat.GetCards().StartingHandClass();
    const int32_t startClass = memory.startClass[chair];
    const auto chance = [&] { return seat.TexasStartingHandChance(startClass, dealtCount); };
    int16_t& intent = memory.intent[chair];
    // The chance is cut to a whole percentage: 0.5 becomes 50, so a draw of 50 or more leaves the
    // seat folding unless it can stay free, and 49 lets it go on to the trials.
    if (static_cast<int32_t>(100 * chance()) <= Steps::Draw(100))
    {
        intent = Steps::kFoldUnlessFree;
        return Steps::FirstRoundByIntent();
    }
    // A higher class or a looser seat gets more trials, more live seats fewer: class 5, four live
    // and looseness 2 give 5 - 4 + 2 + 9 = 12. A count of zero or less runs no trial and ends in
    // kKeepCalling.
    const auto trials =
        static_cast<int16_t>(startClass - liveCount + Steps::Numbers().Looseness() + 9);
    int32_t hits = 0;
    // Each trial succeeds at a tenth of the chance used above: 0.5 becomes 5, so only draws below
    // 5 count as hits.
    for (int32_t trial = 0; trial < trials; ++trial)
        if (static_cast<int32_t>(10 * chance()) > Steps::Draw(100))
            ++hits;
    // One or two hits give level 1, three or four level 2, five or more level 3.
    intent = hits >= 5   ? Steps::kRaiseLevel3
             : hits >= 3 ? Steps::kRaiseLevel2
             : hits >= 1 ? Steps::kRaiseLevel1
                         : Steps::kKeepCalling;
    return Steps::FirstRoundByIntent();
}

// Analyze calls this at the flop alone, so the estimates of the turn and the river go on with the
// factors drawn here.
void TexasDecider::DrawFlopFactors()
{
    BoardSeatMemory& memory = Memory();
    const int32_t chair = Steps::Chair();
    Steps::DrawEstimateFactor();
    Steps::DrawOutsFactor();
    Steps::DrawOpponentFactors();
    const int32_t a = Steps::Seat().TexasNerveRangeA();
    const int32_t a1 = Steps::Draw(a);
    // Draws of 2 and 3 give 1 + 0.1 * 5 = 1.5, the multiplier OpponentFactor applies when three
    // board cards share a suit; the one below serves for four.
    memory.flushFear3[chair] = 1 + 0.1 * (a1 + Steps::Draw(a));
    const int32_t b = Steps::Seat().TexasNerveRangeB();
    const int32_t b1 = Steps::Draw(b);
    memory.flushFear4[chair] = 1 + 0.1 * (b1 + Steps::Draw(b));
}

void TexasDecider::Analyze(int32_t boardUp, int32_t dealtCount, int32_t liveCount)
{
    BoardSeatMemory& memory = Memory();
    const int32_t chair = Steps::Chair();
    const CardSet cards = Steps::Seat().GetCards();
    const CardSet board = Steps::Board();
    // On the river no card is to come, so the outs are not counted, and the estimate leaves them
    // out at the same point.
    if (boardUp < Steps::kRiver)
    {
        uint32_t made = 0, improved = 0, same = 0, none = 0;
        cards.AnalyzeHoldemDraws(board, made, improved, same, none);
        memory.madeOuts[chair] = static_cast<int32_t>(made);
    }
    memory.noise[chair] = Steps::LaterNoise(boardUp);
    bool beaten = false;
    // Each opponent hand class is counted apart because the estimate weighs the classes
    // differently; class c is stored at index c - 1.
    for (int32_t c = BoardSeatMemory::kClasses; c >= 1; --c)
    {
        uint32_t beats = 0, ties = 0, loses = 0;
        cards.AnalyzeHoldemHand(board, beats, ties, loses, static_cast<int16_t>(c));
        memory.classBeats[chair][c - 1] = static_cast<int32_t>(beats);
        memory.classTies[chair][c - 1] = static_cast<int32_t>(ties);
        memory.classLoses[chair][c - 1] = static_cast<int32_t>(loses);
        beaten = beaten || beats > 0;
    }
    memory.decidedBoard[chair] = static_cast<int16_t>(boardUp);
    memory.liveAtEstimate[chair] = static_cast<int16_t>(liveCount);
    // The factors have to be drawn before the estimate below, which multiplies by them.
    if (boardUp == Steps::kFlop)
        DrawFlopFactors();
    memory.winEstimate[chair] = EstimateTexasWinChance(boardUp, dealtCount);
    // Only on the river does an unbeaten hand become kStrongest; earlier, a card still to come
    // could put another hand ahead.
    memory.intent[chair] =
        boardUp == Steps::kRiver && !beaten ? Steps::kStrongest : Steps::kReconsider;
}

int32_t TexasDecider::DecideTexasLaterRound(int32_t boardUp, int32_t dealtCount, int32_t liveCount)
{
    // The class counts depend on the cards alone and stay valid for the round, but the estimate is
    // worked out again because the opponents' actions change it.
    if (Memory().decidedBoard[Steps::Chair()] != boardUp)
        Analyze(boardUp, dealtCount, liveCount);
    else
        Steps::Reconsider(liveCount, EstimateTexasWinChance(boardUp, dealtCount));
    return Steps::LaterRoundByIntent(boardUp, liveCount);
}

double TexasDecider::OpponentFactor(int32_t other)
{
    BoardSeatMemory& memory = Memory();
    double f = Steps::ActionFactor(other);
    const CardSet board = Steps::Board();
    const int32_t suited = board.MaxSuitCount();
    if (suited == 3 || suited == 4)
    {
        const uint8_t category =
            Steps::Seat().GetCards().Concat(board).Evaluate(HandSwitches::HighHand).GetCategory();
        // A seat that itself holds a flush or better ignores the suited board; a weaker one gives
        // the opponent's bets more weight.
        if (category < HandValue::Flush)
            f *=
                suited == 3 ? memory.flushFear3[Steps::Chair()] : memory.flushFear4[Steps::Chair()];
    }
    return f;
}

double TexasDecider::EstimateTexasWinChance(int32_t boardUp, int32_t dealtCount)
{
    BoardSeatMemory& memory = Memory();
    const int32_t chair = Steps::Chair();
    PokerPlayer& seat = Steps::Seat();
    double p = 1;
    const double scale = Steps::Numbers().WinChanceScale() / dealtCount;
    const bool tournament = Steps::Table().InTournament() != 0;
    Steps::ForOtherLiveSeats(
        [&](int32_t other, const PokerPlayer&)
        {
            const double rate = Steps::Numbers().OpponentActionRate(other, dealtCount, tournament);
            // An opponent over this limit is taken to play nearly any hand, so its weight comes
            // from ImproveChance and its bets are not read.
            const bool active = memory.opponentFactor[chair][other] * rate > scale;
            const double f = active ? 1 : OpponentFactor(other);
            for (int32_t c = BoardSeatMemory::kClasses; c >= 1; --c)
            {
                const double beats = memory.classBeats[chair][c - 1];
                const double ties = memory.classTies[chair][c - 1];
                const double total = beats + ties + memory.classLoses[chair][c - 1];
                const double weight = active
                                          ? ImproveChance(static_cast<int16_t>(c))
                                          : seat.TexasOpponentHandChance(other, c, dealtCount) * f;
                // Each opponent and class multiplies the chance down, a tie counting a quarter of
                // a loss. With 10 beats, 4 ties, 86 loses and weight 0.5, the factor is 1 - 0.5 *
                // 11 / 100 = 0.945.
                p = Steps::Floored(p * (1 - weight * (beats + ties / 4) / total));
            }
            return true;
        });
    double estimate = Steps::Floored(p * memory.estimateFactor[chair]);
    // Adds the share of unseen cards that make the hand: nine outs at the flop are 9 / 47, about
    // 0.19, before the scale and the outs factor.
    if (boardUp < Steps::kRiver)
        estimate += seat.TexasPotChanceScale() * memory.madeOuts[chair] / (kUnseenBase - boardUp) *
                    memory.outsFactor[chair];
    return estimate > 100 ? 100 : estimate;
}
