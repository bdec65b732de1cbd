#pragma once

#include <cstdint>

// What the computer characters say about the play: from the kind of event and the facts of the
// gambler whose turn it is, the remark's situation numbers, or none.
struct BjTableTalk
{
    static constexpr int32_t kNone = -1;

    enum Kind : int32_t
    {
        kInsurance,
        kAction,
        kCard,
        kResult,
        kStandings
    };

    struct Remark
    {
        int32_t situation = kNone;
        int32_t generic = kNone;
        double chanceGeneric = 0;
        double importance = 0;

        bool IsSaid() const { return situation != kNone; }
    };

    // The gambler in turn and his current hand.
    struct Facts
    {
        bool computer = false;
        int32_t action = -1;
        bool natural = false;
        int32_t best = 0;
        int32_t hard = 0;
        int32_t cards = 0;
        bool unsplit = true;
        bool splitAces = false;
        int32_t hands = 1;
        // The current hand's result marker (BjHand's markers, -1 for none).
        int32_t marker = -1;
        bool bankEmpty = false;
        // The bank is above the table stakes and below ten times them.
        bool bankModest = false;
        // Draws 1 or 2 of three: the winner's generic line is the cheer.
        bool cheerDraw = false;
    };

    static Remark For(int32_t kind, const Facts& gambler);

    // The standings remarks of a tournament round's end.
    enum StandingsEvent : int32_t
    {
        kLeaderWins,
        kRunawayWon,
        kTrailerLost
    };
    // `byHimself`: the standing seat is a computer and speaks for himself.
    static Remark ForStandings(int32_t event, bool byHimself);
};
