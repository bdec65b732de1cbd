/*
 * Computes each seating from the hand number alone, with no stored state.
 */
#include "tools/poker-strength/StrengthSeating.h"

int32_t StrengthSeating::PersonalityAt(int64_t hand, int32_t chair)
{
    const int64_t block = hand / kHandsPerBlock;
    const int64_t offset = block % kPersonalities;
    // Hand 176 is block 11: offset 1, spacing 3, so chair 2 gets personality 8.
    const int64_t spacing = kSpacings[static_cast<std::size_t>((block / kPersonalities) % 4)];
    return static_cast<int32_t>((offset + spacing * chair) % kPersonalities) + 1;
}
