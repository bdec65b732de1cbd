#pragma once

#include <cstdint>

// The few answers the casino shell needs of a table whose game it does not know. Each game sets
// its own when it is registered; a hook left unset answers as if that game were not in play.
struct TableHooks
{
    // Blackjack: the table's true count (false with no table in play), and a player's action
    // from the Actions menu (Stand 0, Hit 1, Double Down 2, Split 3, Surrender 4).
    bool (*blackjackTrueCount)(int32_t& count) = nullptr;
    void (*blackjackAction)(int32_t action) = nullptr;
    // Keno's ticket editor is casino-wide: opened from the menu, its tickets refreshed after a
    // draw, the shown ticket redrawn once winnings are paid, and closed with the room whose
    // planes it uses.
    void (*openKenoTickets)() = nullptr;
    void (*refreshKenoTickets)() = nullptr;
    void (*showKenoTicket)() = nullptr;
    void (*closeKenoTickets)() = nullptr;
    // Pai gow: true while the human sets a hand.
    bool (*paigowHumanSetting)() = nullptr;
    // Poker: true when the table deals a draw game, whose tournaments have limits of their own.
    bool (*pokerDrawFamily)() = nullptr;
};

extern TableHooks TheTableHooks;
