#pragma once

#include <array>
#include <cstdint>

// The tournament standings of the four player seats, from their banks in whole dollars: what the
// computer players' bets, the table talk and the end of a tournament read.
struct BjStandings
{
    static constexpr int32_t kSeats = 4;
    static constexpr int32_t kNobody = -1;

    // Seats that are not seated count as absent; their banks are ignored.
    std::array<int64_t, kSeats> banks{};
    std::array<bool, kSeats> seated{};

    // The first seat with the greatest bank, or kNobody when another seat ties it (a tie at 0
    // is no tie) or nobody is seated.
    int32_t Leader() const;
    // The greatest seated bank, 0 when nobody is seated.
    int64_t LeaderBank() const;
    // The smallest lead of the first top seat over any other seat still able to bet `minimum`;
    // the top bank itself when no such seat exists.
    int64_t LeaderMargin(int64_t minimum) const;
    // The top seat when it and the second bank are both above 0 and it leads by more than a
    // fifth of the starting bank, else kNobody.
    int32_t RunawayLeader(int64_t startingBank) const;
    // The seat with the smallest bank above 0 when the top bank leads it by more than two
    // fifths of the starting bank, else kNobody.
    int32_t TrailingPlayer(int64_t startingBank) const;
    // Seated seats whose bank covers `minimum`.
    int32_t CountAbleToBet(int64_t minimum) const;

private:
    int32_t FirstTopSeat() const;
};
