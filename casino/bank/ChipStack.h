#pragma once

#include <array>
#include <cstdint>

// The whole-dollar chips a table draws an amount with, largest first; a stack stops at 30 chips.
class ChipStack
{
public:
    static constexpr int32_t kMostChips = 30;
    static constexpr std::array<int32_t, 17> kValues = {
        100'000'000, 10'000'000, 1'000'000, 500'000, 100'000, 50'000, 25'000, 10'000, 5'000,
        1'000,       500,        100,       50,      25,      10,     5,      1};

    // Calls visit (chip number, place of its denomination) for each chip of the dollars.
    template <class Visit> static void ForEachChip(int32_t dollars, Visit visit)
    {
        int32_t chip = 0;
        for (int32_t place = 0; place < static_cast<int32_t>(kValues.size()); ++place)
            for (; dollars >= kValues[place]; dollars -= kValues[place])
            {
                if (chip == kMostChips)
                    return;
                visit(chip++, place);
            }
    }
};
