#pragma once

#include "casino/files/KenoTicket.h"

#include <cstdint>
#include <span>

// The bets the editor offers a ticket, highest first. Each table is priced so that the ticket
// pays what its pay table was made for: the first pay column of the 10 to 15 spot rows is
// priced for $2, the flag's pays for $7, and the board tickets' pays, which do not grow with
// the bet, for $5.
class KenoBets
{
public:
    static constexpr int32_t kBoardTicketBet = 5;

    // `checked`: the numbers marked on the ticket; `flag`: its alternative flag.
    static std::span<const int32_t> Offered(int32_t kind, int32_t checked, bool flag);
    // The position ShowTicket reads from a bet; -1 leaves the position as it is.
    static int32_t PositionOf(int32_t bet, int32_t checked);
    // The flag can be set only on a ticket of 4 to 6 numbers.
    static bool CanTakeFlag(int32_t checked) { return checked >= 4 && checked <= 6; }
};
