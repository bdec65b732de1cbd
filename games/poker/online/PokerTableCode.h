#pragma once

#include <cstdint>
#include <string_view>

// The byte that names an on-line poker table: 10 x game + stakes, 255 while unknown.
class PokerTableCode
{
public:
    static constexpr uint8_t kUnknown = 255;
    // Families: the tens of the code.
    static constexpr int32_t kDraw = 10;
    static constexpr int32_t kLowball = 20;
    static constexpr int32_t kStud = 30;
    static constexpr int32_t kHoldem = 40;

    // The code a table's game option names, or 255.
    static uint8_t FromGameOption(std::string_view option);
    static int32_t Family(uint8_t code) { return code / 10 * 10; }
    // The table model's family: 1 stud, 2 hold'em, 0 for the draw tables and any other code.
    static int32_t TableFamily(uint8_t code);
    // The home-game variant whose title the table shows.
    static int32_t Variant(uint8_t code);
    // The cards each seat in the hand is dealt first.
    static int32_t CardsPerSeat(uint8_t code);
    // The title of a poker variant, empty for a number that names none.
    static const char* VariantTitle(int32_t variant);
};
