#pragma once

#include <cstdint>

// The own seat of an on-line table played by the table's own logic, for runs of several copies
// against one server with nobody at the mouse ([Network] Bot=1 in the settings file, or
// TAVRIN_NET_BOT=1 in the environment). It goes
// through the calls a person's clicks make: the minimum bet placed on the circle, the advised
// action chosen as from the action dialog, and insurance always declined.
class BjNetBot
{
public:
    // Read from the settings each time a table is made.
    static bool IsOn();
    // The minimum on the own circle, which sends the bet.
    static void Bet(int32_t seat);
    // The advised action for the seat in turn, which sends it.
    static void Act();
};
