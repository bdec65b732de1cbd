#pragma once

#include "games/poker/table/HandValue.h"

#include <array>
#include <cstdint>

// The state of the current stud hand, shared by its deal script, hand flow and betting turn.
// Only the states that say so reset it; the rest carries over between frames of one hand, and
// the caption counters and declares from hand to hand.
struct StudHandState
{
    static constexpr int32_t kSeats = 8;
    static constexpr int32_t studRaiseLimit = 3;

    static inline int32_t studPlayersDealt = 0;  // seats dealt into the hand
    static inline int32_t studPlayersLeft = 0;   // seats not folded
    static inline int32_t studPotResult = 0;     // the pot's last answer
    static inline int32_t studNoMoreBetting = 0; // 1 once at most one seat can still bet

    // Cards each seat holds; in Pass the Trash the phase number.
    static inline int32_t studCardsDealt = 0;
    static inline HandValue studBestShowing{};
    static inline HandValue studSeatShowing{};
    static inline int32_t studOpenerSeat = -1;
    static inline int32_t studBlindOpened = 0;
    static inline int32_t studUnitsOnHand = 0;
    static inline int32_t studExtraCardDue = 0;
    static inline int32_t studDealResult = 0;
    static inline int32_t studPairRemarkDone = 0;
    static inline int32_t studAllStreetsDealt = 0;
    static inline int16_t studBaseballCaption = 0;
    static inline int16_t studMurderCaption = 0;

    // The betting turn.
    static inline int32_t studChosenAction = 0;
    static inline int32_t studSuggestedAction = 0;
    static inline int32_t studSpreadBetUnits = 0;
    static inline int32_t studReshowPlayDialog = 0;
    static inline int32_t studRemarkSituation = 0;

    // Pass the Trash and the redeal.
    static inline int32_t studTrashSeat = 0;
    static inline std::array<int32_t, kSeats> studPassTarget{};
    static inline std::array<std::array<int32_t, 3>, kSeats> studPassCards{};
    static inline int32_t studDeclareSeat = 0;
    static inline std::array<int32_t, kSeats> studDeclare{};
    static inline int32_t studRedealCards = 0;
    static inline int32_t studRedealRounds = 0;

    // The showdown and the end of the hand.
    static inline int32_t studRemarkSeat = -1;
    static inline int32_t studTournamentWinner = -1;
};
