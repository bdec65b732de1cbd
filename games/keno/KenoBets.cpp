/*
 * Picks a bet table from the ticket's kind, its count of numbers and its flag, and maps a bet back
 * to its place in such a table.
 */
#include "games/keno/KenoBets.h"

#include <array>

namespace
{
constexpr std::array<int32_t, 4> kFewSpots{20, 10, 5, 1};
constexpr std::array<int32_t, 4> kManySpots{20, 10, 5, 2};
constexpr std::array<int32_t, 4> kFlagBets{70, 28, 14, 7};
constexpr std::array<int32_t, 2> kTwentySpots{10, 5};
constexpr std::array<int32_t, 1> kBoardTicket{KenoBets::kBoardTicketBet};
constexpr int32_t kFirstManySpots = 10;
constexpr int32_t kAllSpots = 20;
} // namespace

std::span<const int32_t> KenoBets::Offered(int32_t kind, int32_t checked, bool flag)
{
    // The order of the tests matters: the kind overrules the count and the flag.
    if (kind >= KenoTicket::kBorder)
        return kBoardTicket;
    if (checked == kAllSpots)
        return kTwentySpots;
    if (flag && CanTakeFlag(checked))
        return kFlagBets;
    // 9 numbers still get the table ending in 1, 10 the one ending in 2.
    return checked >= kFirstManySpots ? std::span<const int32_t>(kManySpots)
                                      : std::span<const int32_t>(kFewSpots);
}

int32_t KenoBets::PositionOf(int32_t bet, int32_t checked)
{
    if (checked == kAllSpots)
        return bet == 5 ? 1 : 0;
    // One switch serves the three tables of four, as their bets never disagree on a position: 5 is
    // third in both tables that have it.
    switch (bet)
    {
        case 20:
        case 70:
            return 0;
        case 10:
        case 28:
            return 1;
        case 5:
        case 14:
            return 2;
        case 1:
        case 2:
        case 7:
            return 3;
        default:
            return -1;
    }
}
