#pragma once

#include <array>
#include <cstdint>

// What the board-card deciders remember of each chair (table seat index 0 to 7) between their
// decisions. Only the deal clears anything, and only `decidedBoard` of the seats it deals in:
// every other entry keeps its last value from hand to hand, zero before it was first written.
class BoardSeatMemory
{
public:
    static constexpr int32_t kSeats = 8;
    static constexpr int32_t kClasses = 6;
    static constexpr int32_t kDrawCounts = 15;
    static constexpr int32_t kLowDrawCounts = 4;
    // `decidedBoard` before the seat's first analysis of the hand.
    static constexpr int16_t kUndecided = -1;

    static BoardSeatMemory& Get();
    void Reset() { *this = BoardSeatMemory(); }

    std::array<int16_t, kSeats> decidedBoard{};
    std::array<int16_t, kSeats> noise{};
    std::array<int16_t, kSeats> intent{};
    std::array<int16_t, kSeats> startClass{};
    std::array<int16_t, kSeats> liveAtEstimate{};
    std::array<double, kSeats> winEstimate{};
    std::array<int32_t, kSeats> madeOuts{};
    std::array<std::array<int32_t, kClasses>, kSeats> classBeats{};
    std::array<std::array<int32_t, kClasses>, kSeats> classTies{};
    std::array<std::array<int32_t, kClasses>, kSeats> classLoses{};
    std::array<double, kSeats> estimateFactor{};
    std::array<double, kSeats> outsFactor{};
    std::array<std::array<double, kSeats>, kSeats> opponentFactor{};
    std::array<double, kSeats> flushFear3{};
    std::array<double, kSeats> flushFear4{};
    // Omaha: the board's completions by tier, as the Omaha draw analysis counts them.
    std::array<std::array<int32_t, kDrawCounts>, kSeats> drawCounts{};
    // Omaha Hi-Lo: the lows the board's completions allow.
    std::array<std::array<int32_t, kLowDrawCounts>, kSeats> lowDrawCounts{};
    // Cincinnati and Criss Cross: where the seat's best high hand stands among the hands the
    // board allows (0 to 1), its chance at the other half, and what its draws are worth.
    std::array<double, kSeats> highChance{};
    std::array<double, kSeats> splitChance{};
    std::array<double, kSeats> drawBonus{};
    // Criss Cross: the low half on each line, which lines carry the best high hand, and
    // whether the last win estimate found going both ways worth more than one way.
    std::array<double, kSeats> lowChanceColumn{};
    std::array<double, kSeats> lowChanceRow{};
    std::array<int32_t, kSeats> highOnRow{};
    std::array<int32_t, kSeats> highOnColumn{};
    std::array<int32_t, kSeats> bothWays{};
};
