#pragma once

#include <array>
#include <cstdint>

class PokerSeatMind;

// What the draw family's computer seats remember, one entry per chair, for the whole run; the
// betting and discard deciders of high draw and lowball share it. The deal clears a seat's round
// marker when it deals the seat in; the rest carries over from hand to hand.
struct DrawComputerMemory
{
    static constexpr int32_t kSeats = 8;

    // The seat being decided for.
    PokerSeatMind* drawAiPlayer = nullptr;
    // 0: no decision yet in this hand; 1 or 2: the seat's first decision of the round before or
    // after the draw is made.
    std::array<int16_t, kSeats> drawDecidedRound{};
    // The seat's optimism for the hand, multiplying every estimate.
    std::array<double, kSeats> drawEstimateScale{};
    // How much the seat distrusts each other seat's betting.
    std::array<std::array<double, kSeats>, kSeats> drawSuspicion{};
    std::array<int16_t, kSeats> drawHandClass{};
    // The class is a drawing class chosen over the made hand.
    std::array<int32_t, kSeats> drawDrawingHand{};
    std::array<int16_t, kSeats> drawBluffBias{};
    std::array<double, kSeats> drawWinEstimate{};
    // Seats left when the class and mode were last set.
    std::array<int16_t, kSeats> drawEstimateLive{};
    std::array<int16_t, kSeats> drawBetMode{};
    // The seat stood pat, or drew one card, as a bluff at its last high-draw discard.
    std::array<int32_t, kSeats> drawPatBluff{};
    std::array<int32_t, kSeats> drawOneCardBluff{};

    // A fresh run, for tests.
    void Reset() { *this = DrawComputerMemory(); }
    void ClearDecidedRounds() { drawDecidedRound.fill(0); }
};

extern DrawComputerMemory drawMemory;
