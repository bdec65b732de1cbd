#pragma once

#include <array>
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

    // Who speaks: the gambler in turn when he is a computer (`computers` marks the seated
    // computer players of seats 0 to 3); otherwise the first computer from seat `start` on,
    // wrapping; nobody for the dealer's turn or a table without computers.
    static int32_t SpeakerSeat(int32_t turn, const std::array<bool, 4>& computers, int32_t start);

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
