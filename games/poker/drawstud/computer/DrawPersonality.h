#pragma once

#include "games/poker/table/PokerPlayer.h"

// A seat's draw personality under the names the draw deciders use. The seat keeps the numbers
// under the names its table setter gives them; this is the one place that says which is which.
// Every number is read through the seat's accessor, so its play mode bends it as for any game.
class DrawPersonality
{
public:
    explicit DrawPersonality(const PokerPlayer& seat) : seat(seat) {}

    int ClassChance(int handClass) const { return seat.DrawClassChance(handClass); }
    int Looseness() const { return seat.DrawLooseness(); }
    double BluffThreshold() const { return seat.DrawWinChanceScale(); }
    double OpponentBluffRate(int chair, int seats, bool tournament) const
    {
        return seat.DrawOpponentActionRate(chair, seats, tournament);
    }
    double FirstRoundRaiseWeight() const { return seat.DrawActionWeight1(); }
    double FirstRoundCallWeight() const { return seat.DrawActionWeight2(); }
    double RaiseWeight() const { return seat.DrawActionWeight3(); }
    double CallWeight() const { return seat.DrawActionWeight4(); }
    double StandPatWeight() const { return seat.DrawActionWeight5(); }
    double OneCardWeight() const { return seat.DrawActionWeight6(); }
    double TwoCardWeight() const { return seat.DrawActionWeight7(); }
    double ThreeCardWeight() const { return seat.DrawActionWeight8(); }
    int CallNoise() const { return seat.DrawLateSpread(); }
    int KeepCallingChance() const { return seat.DrawLateChance(); }
    int CheckedToBonus() const { return seat.DrawCallersWeight(); }
    int ModeMargin(int level) const { return seat.DrawLevelThreshold(level); }
    int ThresholdSpread() const { return seat.DrawThresholdNoise(); }
    int RaiseChance(int level) const { return seat.DrawRaiseChance(level); }
    int ModeStepDownChance() const { return seat.DrawLevelDropChance(); }
    int ModeResetChance() const { return seat.DrawLateNumber(); }
    int NoiseRange() const { return seat.DrawNoiseRange(); }
    int RaisePenalty() const { return seat.DrawBluffRange(); }
    int RedealOpenChance() const { return seat.DrawExtraLooseness(); }
    int TrickyDrawChance() const { return seat.DrawExtraNumber(); }

private:
    const PokerPlayer& seat;
};
