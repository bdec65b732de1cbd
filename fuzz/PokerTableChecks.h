/*
 * Aborts through Require as soon as a field of the mirrored table leaves its range.
 */
#pragma once

#include "fuzz/FuzzRequire.h"
#include "games/poker/online/PokerTableMirror.h"

// Whatever the server sent, the mirror stays a table a screen can draw.
inline void RequirePokerTable(const PokerTableMirror& mirror)
{
    const PokerTableState& state = mirror.State();
    Require(state.header.seatToAct < 8 || state.header.seatToAct == PokerTableHeader::kNone);
    Require(state.header.dealer < 8 || state.header.dealer == PokerTableHeader::kNone);
    // The bound is inclusive: 52, one past the last index of a 52-card deck, passes too.
    Require(state.header.deckIndex <= 52 || state.header.deckIndex == PokerTableHeader::kNone);
    for (int32_t n = 0; n < PokerTableState::kSeats; ++n)
    {
        const PokerSeatRecord& seat = state.seats[n];
        Require(seat.seat == n);
        Require(seat.bank >= -1 && seat.picture <= PokerSeatRecord::kLastPicture);
        // A zero in the last byte ends the text inside its field, however full it is.
        Require(seat.name.back() == '\0' && seat.prompt.back() == '\0');
        Require(seat.cardsDrawn <= 5);
    }
}
