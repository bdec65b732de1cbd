/*
 * Decides whether the current seat's win estimate earns a value or a bluff mode and writes that
 * mode to the seat's entry in StudSeatTables. The constructor reads the estimate and draws a
 * bluff-inflated copy, Lift may then raise both, and Choose compares them with a noisy fair share
 * plus three margins. Seated() must be true before Choose, which reads through me and indexes the
 * tables by s.
 */
#include "games/poker/drawstud/computer/StudMarginStep.h"

#include "games/poker/drawstud/computer/StudDecisionKit.h"
#include "games/poker/drawstud/computer/StudSeatTables.h"

namespace
{
using T = StudSeatTables;
using namespace stud_decision;

// The rivals' checks this round, in seat order, up to the first rival that has bet or raised:
// that rival becomes the raiser and the count starts again from nothing (raiser -1 when none).
int32_t ChecksBeforeRaise(const PokerGame& game, const PokerPot& pot, int32_t s, int32_t& raiser)
{
    int32_t checks = 0;
    raiser = -1;
    // A return in the lambda ends one rival's visit, not the walk, so the raiser test is what
    // skips later rivals. Checks of 1 and 1 followed by a bet give 0, not 2.
    ForEachRival(game, s,
                 [&](int32_t k, const PokerPlayer& rival)
                 {
                     if (raiser >= 0)
                         return;
                     if (pot.GetRaisesThisRound(rival.GetHandIndex()) > 0)
                     {
                         raiser = k;
                         checks = 0;
                         return;
                     }
                     checks += pot.GetChecksThisRound(rival.GetHandIndex());
                 });
    return checks;
}

// The first margin over the fair share that the estimate clears sets a value mode, else the
// first the bluff-inflated estimate clears sets a bluff mode; margins by level 1-3 in percent.
int32_t ChooseLevelMode(double estimate, double inflated, double fair, const int32_t (&margins)[3],
                        int16_t& mode)
{
    // Level 3 goes first so that the highest cleared level wins: with fair 0.25, margins 5, 10 and
    // 25 and an estimate of 0.40, level 3 needs over 0.50 and level 2 over 0.35, so the mode is
    // kValue1 + 1.
    for (int32_t level = 3; level >= 1; --level)
        if (estimate > fair + margins[level - 1] * 0.01)
        {
            mode = static_cast<int16_t>(kValue1 + level - 1);
            return 1;
        }
    for (int32_t level = 3; level >= 1; --level)
        if (inflated > fair + margins[level - 1] * 0.01)
        {
            mode = static_cast<int16_t>(kBluff1 + level - 1);
            return 1;
        }
    return 0;
}

int32_t Widen(int32_t margin, StudMarginStep::Widening widening)
{
    switch (widening)
    {
        case StudMarginStep::kDouble:
            return margin * 2;
        case StudMarginStep::kHalfAgain:
            // The halving drops the remainder: 7 gives 21 / 2 = 10.
            return static_cast<int16_t>(3 * margin) / 2;
        default:
            return margin;
    }
}
} // namespace

StudMarginStep::StudMarginStep(const Reads& reads, int32_t seatsLive, int32_t bonusSpread)
    : reads(reads)
{
    PokerGame* game = ThePokerGame;
    const PokerPlayer* seat = T::studAiPlayer;
    const int32_t current = game ? game->GetCurrentSeat() : -1;
    // Choose divides by seatsLive, so zero has to stop here.
    if (!seat || current < 0 || current >= T::kSeats || seatsLive <= 0)
        return;
    me = seat;
    s = current;
    this->seatsLive = seatsLive;
    const int32_t checks = ChecksBeforeRaise(*game, game->GetPot(), s, raiser);
    estimate = T::studWinEstimate[s];
    int32_t bonus = Draw(reads.checkBonus(*me) + 1);
    bonus *= Draw(bonusSpread) + 1;
    const int32_t board = Draw(T::studBoardStrength[s]);
    const int32_t bias = T::studBluffBias[s] + board * Draw(5) + checks * bonus;
    // Only bias beyond 10 counts: a bluff bias of 4, board 2 times a draw of 3, and 2 checks at
    // bonus 3 make 16, which adds 0.06.
    inflated = bias > 10 ? estimate + Hundredths(bias - 10) : estimate;
}

void StudMarginStep::Lift(double share)
{
    estimate += share;
    inflated += share;
}

int32_t StudMarginStep::Choose(Widening widening)
{
    int32_t margins[3];
    for (int32_t level = 3; level >= 1; --level)
        margins[level - 1] = reads.betMargin(*me, level);
    const int32_t noise = reads.marginNoise(*me);
    // Separate statements fix the order of the two draws. With 4 live seats, 6 up and 2 down make
    // the fair share 1.04 / 4 = 0.26.
    const int32_t up = Draw(noise);
    const int32_t down = Draw(noise);
    const double fair =
        (reads.divide ? 1 + (up - down) / 100.0 : 1 + 0.01 * up - 0.01 * down) / seatsLive;
    if (Draw(10) < T::studBoardStrength[s])
        for (int32_t& m : margins)
            m /= 2;
    else if (raiser >= 0 && T::studHiddenStrength[raiser] == 1)
        for (int32_t& m : margins)
            m = Widen(m, widening);
    return ChooseLevelMode(estimate, inflated, fair, margins, T::studBetMode[s]);
}

double StudMarginStep::Hundredths(int32_t n) const
{
    return reads.divide ? n / 100.0 : n * 0.01;
}
