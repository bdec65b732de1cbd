#pragma once

#include <cstdint>

// The state of the current stud hand, shared by its deal script, hand flow and betting turn.
// Only the states that say so reset it; the rest carries over between frames of one hand.
struct StudHandState
{
    static inline int32_t studPlayersDealt = 0;  // seats dealt into the hand
    static inline int32_t studPlayersLeft = 0;   // seats not folded
    static inline int32_t studPotResult = 0;     // the pot's last answer
    static inline int32_t studNoMoreBetting = 0; // 1 once at most one seat can still bet
};
