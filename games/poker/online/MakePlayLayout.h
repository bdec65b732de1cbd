#pragma once

#include <cstdint>

// How the make-play dialog lays itself out for one turn: with nothing to call it offers Check
// and Open on the shorter picture, else Call and Raise with the amount to call shown.
struct MakePlayLayout
{
    static constexpr int32_t kCallPicture = 100014;
    static constexpr int32_t kCheckPicture = 100015;

    struct Turn
    {
        int32_t bankroll = 0;
        // In dollars, as the minimum bet below.
        int32_t toCall = 0;
        bool raiseAllowed = false;
        bool mayCheck = false;
        // -1: a raise must leave at least the minimum bet beyond the call.
        int32_t raiseFloorCheck = 0;
        bool opened = false;
        bool openBarred = false;
        int32_t minimumBet = 0;
    };

    int32_t picture = kCallPicture;
    int32_t buttonsY = 101;
    const char* callLabel = "Call";
    const char* raiseLabel = "Raise...";
    bool raiseEnabled = false;
    // The amount to call, never more than the bankroll.
    int32_t toCall = 0;
    bool amountShown = true;

    static MakePlayLayout For(const Turn& turn);
};
