/*
 * Ranks the seated players by bank, working everything out afresh from banks and seated on each
 * call. The questions about the leader start from FirstTopSeat, which gives a tie to the lowest
 * seat; Leader alone then looks for that tie.
 */
#include "games/blackjack/BjStandings.h"

#include <algorithm>

int32_t BjStandings::FirstTopSeat() const
{
    int32_t top = kNobody;
    for (int32_t seat = 0; seat < kSeats; ++seat)
        if (seated[seat] && (top == kNobody || banks[seat] > banks[top]))
            top = seat;
    return top;
}

int32_t BjStandings::Leader() const
{
    const int32_t top = FirstTopSeat();
    if (top == kNobody || banks[top] == 0)
        return top;
    // Seats below the top one need no check, since it is the first with that bank.
    for (int32_t seat = top + 1; seat < kSeats; ++seat)
        if (seated[seat] && banks[seat] == banks[top])
            return kNobody;
    return top;
}

int64_t BjStandings::LeaderBank() const
{
    const int32_t top = FirstTopSeat();
    return top == kNobody ? 0 : banks[top];
}

int64_t BjStandings::LeaderMargin(int64_t minimum) const
{
    const int32_t top = FirstTopSeat();
    if (top == kNobody)
        return 0;
    // -1 stands for no rival yet; a real lead is never negative. Banks of 500, 450 and 300 with a
    // minimum of 100 give 50.
    int64_t margin = -1;
    for (int32_t seat = 0; seat < kSeats; ++seat)
        if (seat != top && seated[seat] && banks[seat] >= minimum)
        {
            const int64_t lead = banks[top] - banks[seat];
            margin = margin < 0 ? lead : std::min(margin, lead);
        }
    return margin < 0 ? banks[top] : margin;
}

int32_t BjStandings::RunawayLeader(int64_t startingBank) const
{
    const int32_t top = FirstTopSeat();
    if (top == kNobody)
        return kNobody;
    int64_t second = 0;
    for (int32_t seat = 0; seat < kSeats; ++seat)
        if (seat != top && seated[seat])
            second = std::max(second, banks[seat]);
    // With a starting bank of 1000 the lead must pass 200: 1300 against 1100 is no runaway, 1301
    // is.
    const bool runaway = banks[top] > 0 && second > 0 && banks[top] - second > startingBank / 5;
    return runaway ? top : kNobody;
}

int32_t BjStandings::TrailingPlayer(int64_t startingBank) const
{
    int32_t last = kNobody;
    for (int32_t seat = 0; seat < kSeats; ++seat)
        if (seated[seat] && banks[seat] > 0 && (last == kNobody || banks[seat] < banks[last]))
            last = seat;
    // For a starting bank of 1000 the gap must pass 400.
    if (last == kNobody || LeaderBank() - banks[last] <= startingBank * 2 / 5)
        return kNobody;
    return last;
}

int32_t BjStandings::CountAbleToBet(int64_t minimum) const
{
    int32_t able = 0;
    for (int32_t seat = 0; seat < kSeats; ++seat)
        able += seated[seat] && banks[seat] >= minimum;
    return able;
}
