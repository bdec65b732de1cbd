#pragma once

#include "games/poker/table/PokerPlayer.h"

#include <cstdint>

// The margin-and-noise step with which every stud decider chooses a value or bluff mode for the
// current seat, making its draws in one order for all of them: the seat's bluff inflation (a
// check bonus for each rival check before the first raiser, and its board's strength), any lifts
// the decider adds, the noise on its fair share, then the roll that halves the margins for a
// strong board or else widens them against a raiser whose hole cards outrun its board.
class StudMarginStep
{
public:
    // The personality numbers the step reads, and how it reckons hundredths: the split games
    // divide by 100 where the others multiply by 0.01, and the two can differ in the last bit.
    struct Reads
    {
        int (*checkBonus)(const PokerPlayer&);
        int (*betMargin)(const PokerPlayer&, int level);
        int (*marginNoise)(const PokerPlayer&);
        bool divide;
    };

    // What a feared raiser does to each margin on this street.
    enum Widening
    {
        kKeep,
        kDouble,
        kHalfAgain,
    };

    // Draws the inflation. A `bonusSpread` above 0 multiplies the check bonus by a draw of 1 to
    // it; at 0 nothing more is drawn.
    StudMarginStep(const Reads& reads, int32_t seatsLive, int32_t bonusSpread = 0);

    // False when no computer seat is deciding: the step has drawn nothing and sets no mode.
    bool Seated() const { return me != nullptr; }
    int32_t Seat() const { return s; }

    // A share that both the estimate and the inflated estimate gain.
    void Lift(double share);

    // Draws the noise and the strong-board roll and sets the seat's mode; 1 when it set one.
    int32_t Choose(Widening widening);

private:
    double Hundredths(int32_t n) const;

    Reads reads;
    const PokerPlayer* me = nullptr;
    int32_t s = -1;
    int32_t seatsLive = 0;
    int32_t raiser = -1;
    double estimate = 0.0;
    double inflated = 0.0;
};
