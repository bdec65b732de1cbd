#pragma once

#include "games/poker/table/PokerSeatMind.h"

// A seat's high-draw or lowball personality under the names the draw deciders use. The seat
// keeps the numbers under the names its table setter gives them; this is the one place that
// says which is which. Every number is read through the seat's accessor, so its play mode bends
// it as for any game.
class DrawPersonality
{
public:
    DrawPersonality(const PokerSeatMind& seat, bool lowball = false) : seat(seat), lowball(lowball)
    {
    }

    int ClassChance(int handClass) const
    {
        return lowball ? seat.LowballClassChance(handClass) : seat.DrawClassChance(handClass);
    }
    int Looseness() const { return lowball ? seat.LowballLooseness() : seat.DrawLooseness(); }
    // Lowball's casino call test reads the high-draw number too.
    int HighDrawLooseness() const { return seat.DrawLooseness(); }
    double BluffThreshold() const
    {
        return lowball ? seat.LowballWinChanceScale() : seat.DrawWinChanceScale();
    }
    double OpponentBluffRate(int chair, int seats, bool tournament) const
    {
        return lowball ? seat.LowballOpponentActionRate(chair, seats, tournament)
                       : seat.DrawOpponentActionRate(chair, seats, tournament);
    }
    double FirstRoundRaiseWeight() const { return Weight(1, 1); }
    double FirstRoundCallWeight() const { return Weight(2, 2); }
    double RaiseWeight() const { return Weight(3, 3); }
    double CallWeight() const { return Weight(4, 4); }
    double StandPatWeight() const { return Weight(5, 5); }
    double OneCardWeight() const { return Weight(6, 6); }
    double TwoCardWeight() const { return Weight(7, 7); }
    double ThreeCardWeight() const { return Weight(8, 7); }
    // Lowball weighs every draw of two or more cards alike.
    double MultiCardWeight() const { return Weight(7, 7); }
    int CallNoise() const { return lowball ? seat.LowballLateSpread() : seat.DrawLateSpread(); }
    int KeepCallingChance() const
    {
        return lowball ? seat.LowballLateChance() : seat.DrawLateChance();
    }
    int CheckedToBonus() const
    {
        return lowball ? seat.LowballCallersWeight() : seat.DrawCallersWeight();
    }
    int ModeMargin(int level) const
    {
        return lowball ? seat.LowballLevelThreshold(level) : seat.DrawLevelThreshold(level);
    }
    int ThresholdSpread() const
    {
        return lowball ? seat.LowballThresholdNoise() : seat.DrawThresholdNoise();
    }
    int RaiseChance(int level) const
    {
        return lowball ? seat.LowballRaiseChance(level) : seat.DrawRaiseChance(level);
    }
    int ModeStepDownChance() const
    {
        return lowball ? seat.LowballLevelDropChance() : seat.DrawLevelDropChance();
    }
    int ModeResetChance() const
    {
        return lowball ? seat.LowballLateNumber() : seat.DrawLateNumber();
    }
    int NoiseRange() const { return lowball ? seat.LowballNoiseRange() : seat.DrawNoiseRange(); }
    int RaisePenalty() const { return lowball ? seat.LowballBluffRange() : seat.DrawBluffRange(); }
    int RedealOpenChance() const { return seat.DrawExtraLooseness(); }
    int TrickyDrawChance() const { return seat.DrawExtraNumber(); }

private:
    // The action weights in the draw deciders' order: first-round raise and call, raise, call,
    // stand pat, one card, then two and three cards (high draw) or two or more (lowball).
    double Weight(int draw, int low) const
    {
        static constexpr double (PokerSeatMind::*kDraw[])()
            const = {&PokerSeatMind::DrawActionWeight1, &PokerSeatMind::DrawActionWeight2,
                     &PokerSeatMind::DrawActionWeight3, &PokerSeatMind::DrawActionWeight4,
                     &PokerSeatMind::DrawActionWeight5, &PokerSeatMind::DrawActionWeight6,
                     &PokerSeatMind::DrawActionWeight7, &PokerSeatMind::DrawActionWeight8};
        static constexpr double (PokerSeatMind::*kLow[])()
            const = {&PokerSeatMind::LowballActionWeight1, &PokerSeatMind::LowballActionWeight2,
                     &PokerSeatMind::LowballActionWeight3, &PokerSeatMind::LowballActionWeight4,
                     &PokerSeatMind::LowballActionWeight5, &PokerSeatMind::LowballActionWeight6,
                     &PokerSeatMind::LowballActionWeight7};
        return lowball ? (seat.*kLow[low - 1])() : (seat.*kDraw[draw - 1])();
    }

    const PokerSeatMind& seat;
    bool lowball;
};
