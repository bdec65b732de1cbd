#pragma once

#include <array>
#include <cstdint>
#include <functional>

// Who speaks a remark at a local on-line poker table, and which: a broke seat grumbles over
// anybody's win, a far-behind seat may answer a winner, and the standings colour the rest.
class PokerRemarkRules
{
public:
    static constexpr int32_t kSeats = 8;
    static constexpr int32_t kLocalSeat = 5;
    static constexpr int32_t kNoRemark = -1;

    struct Seat
    {
        // 0 empty, 1 computer, 2 the player.
        int32_t kind = 0;
        // 0 out of the hand, 1 in, 2 all-in, 3 folded.
        int32_t status = 0;
        int32_t money = 0;
        bool human = false;
    };
    using Seats = std::array<Seat, kSeats>;

    struct Remark
    {
        // kNoRemark when nobody speaks.
        int32_t speaker;
        int32_t situation;
        int32_t second;
        double importance;
    };

    // Draws a number below its argument.
    using RandomBelow = std::function<int32_t(int32_t)>;

    static bool IsFarAhead(const Seats& seats, int32_t seat);
    static bool IsFarBehind(const Seats& seats, int32_t seat);
    static Remark Choose(const Seats& seats, int32_t speaker, int32_t situation, double importance,
                         const RandomBelow& random);
};
