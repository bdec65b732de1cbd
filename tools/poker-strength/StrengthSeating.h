#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Which personality sits in which computer chair for a block of hands. Blocks step through
// every offset and four spacings that share no factor with ten, so each personality meets
// every chair and sits at every distance from every other one; a block lasts two turns of the
// button round a full table.
class StrengthSeating
{
public:
    static constexpr int32_t kPersonalities = 10;
    static constexpr int32_t kHandsPerBlock = 16;
    static constexpr int32_t kBlocksPerCycle = 40;

    // Personality 1 to 10 of computer chair 0 to 7 in the hand's block: no two chairs share one.
    static int32_t PersonalityAt(int64_t hand, int32_t chair);

private:
    static constexpr std::array<int32_t, 4> kSpacings = {1, 3, 7, 9};
};
