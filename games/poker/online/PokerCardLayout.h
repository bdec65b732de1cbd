#pragma once

#include <cstdint>
#include <span>

// Where a seat of the on-line table lays its cards, and in what order, by the game it plays.
class PokerCardLayout
{
public:
    static constexpr int32_t kStep = 13;
    // The shared board row of a hold'em table.
    static constexpr int32_t kBoardX = 179;
    static constexpr int32_t kBoardY = 201;

    struct Place
    {
        int32_t x;
        int32_t y;
        int32_t priority;
        bool face;
        // A stud hole card turned up carries a marker under it.
        bool holeMarker;
    };

    // Without ace low: deuce first, ace last, the lower suit nibble first among equal ranks.
    // With ace low: king first down to the deuce, the ace last, the higher suit nibble first.
    static void Sort(std::span<uint8_t> cards, bool aceLow);
    // Card i of count at a seat whose first card lies at (x, y).
    static Place Stud(int32_t i, int32_t count, int32_t x, int32_t y, bool showAll);
    static Place Holdem(int32_t i, int32_t count, int32_t x, int32_t y, bool showAll);
};
