#pragma once

#include <cstdint>

// The number of bits set in a mask of faces (up to 16 bits). The build targets no bit-count
// instruction, so a library call would stand in for it on the analysis loops' hot paths; the
// bits are summed in pairs, nibbles and bytes instead.
constexpr int FaceCount(uint16_t mask)
{
    uint32_t bits = mask;
    bits -= bits >> 1 & 0x5555;
    bits = (bits & 0x3333) + (bits >> 2 & 0x3333);
    bits = (bits + (bits >> 4)) & 0x0F0F;
    return static_cast<int>((bits + (bits >> 8)) & 0x1F);
}
