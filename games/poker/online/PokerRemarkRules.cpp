/*
 * Settles which seat speaks and what it says, from the seats' money and status and the caller's
 * random draws. Choose runs in a fixed order, and each step sees the situation as the steps before
 * it left it. The draws come from outside, so the same seats and draws give the same remark.
 */
#include "games/poker/online/PokerRemarkRules.h"

#include <algorithm>
#include <functional>

namespace
{
using Seats = PokerRemarkRules::Seats;

// Remarks on a win, which a broke seat takes over.
constexpr int32_t kWinSituations[] = {207, 208, 233, 234, 235};

struct SecondSituation
{
    int32_t situation;
    int32_t second;
};
constexpr SecondSituation kSeconds[] = {{235, 226}, {234, 208}, {233, 207}};

// The other seats in play with money, by the richest or the poorest; 8 when there is none.
template <typename Better> int32_t OthersMoney(const Seats& seats, int32_t seat, Better better)
{
    int32_t found = -1;
    for (int32_t n = 0; n < PokerRemarkRules::kSeats; ++n)
        if (n != seat && seats[n].kind != 0 && seats[n].money > 0 &&
            (found < 0 || better(seats[n].money, found)))
            found = seats[n].money;
    // With no other seat holding money, 8 stands in for the amount: 11 then counts as far ahead
    // and 10 does not.
    return found < 0 ? 8 : found;
}

int32_t FirstSeat(const Seats& seats, const std::function<bool(int32_t)>& fits)
{
    for (int32_t n = 0; n < PokerRemarkRules::kSeats; ++n)
        if (fits(n))
            return n;
    return -1;
}
} // namespace

bool PokerRemarkRules::IsFarAhead(const Seats& seats, int32_t seat)
{
    const int64_t highest = OthersMoney(seats, seat, std::greater<>());
    // The lead must exceed a third of the richest other seat's money: against 300, 400 is not far
    // ahead but 401 is.
    return seats[seat].money - highest > highest / 3;
}

bool PokerRemarkRules::IsFarBehind(const Seats& seats, int32_t seat)
{
    const int64_t lowest = OthersMoney(seats, seat, std::less<>());
    // Here the third is of the seat's own money: against 400, 300 is not far behind but 299 is.
    return lowest - seats[seat].money > seats[seat].money / 3;
}

PokerRemarkRules::Remark PokerRemarkRules::Choose(const Seats& seats, int32_t speaker,
                                                  int32_t situation, double importance,
                                                  const RandomBelow& random)
{
    if (std::find(std::begin(kWinSituations), std::end(kWinSituations), situation) !=
        std::end(kWinSituations))
    {
        const int32_t broke =
            FirstSeat(seats, [&seats](int32_t n)
                      { return seats[n].status != 0 && !seats[n].human && seats[n].money == 0; });
        // The lowest-numbered broke computer seat speaks, with full importance whatever the caller
        // passed.
        if (broke >= 0)
            return {broke, 226, kNoRemark, 1.0};
    }
    if (situation == 207)
    {
        if (IsFarAhead(seats, speaker) && random(2) != 0)
            situation = 12;
        // Tested again because the line above may have turned 207 into 12.
        if (situation == 207 && random(4) == 0)
        {
            const int32_t behind =
                FirstSeat(seats,
                          [&](int32_t n)
                          {
                              return (seats[n].status == 1 || seats[n].status == 3) &&
                                     n != speaker && !seats[n].human && IsFarBehind(seats, n);
                          });
            if (behind >= 0)
                return {behind, 16, kNoRemark, importance};
        }
    }
    if (situation == 208)
    {
        // At most one of these two changes can apply, since the local seat can't be both far ahead
        // and far behind.
        if (IsFarAhead(seats, kLocalSeat) && random(2) != 0)
            situation = 13;
        if (IsFarBehind(seats, kLocalSeat) && random(2) != 0)
            situation = 17;
    }
    int32_t second = kNoRemark;
    for (const SecondSituation& pair : kSeconds)
        if (pair.situation == situation)
            second = pair.second;
    // Only a 207 that has come through unchanged gets here, and half of those become 225.
    if (situation == 207 && random(2) == 0)
        situation = 225;
    if (situation == kNoRemark)
        return {kNoRemark, kNoRemark, kNoRemark, importance};
    return {speaker, situation, second, importance};
}
