/*
 * Matches colours to palette indices, either by searching all entries or through a table worked
 * out in advance for 15-bit colours. InverseTableLookup gives 0 for everything until
 * BuildInverseTable has run, and follows a changed palette only after another build.
 */
#include "engine/platform/ColourTables.h"

#include <cstdlib>

uint32_t BlitColourTable[kPaletteSize] = {};

namespace
{
uint8_t inverseTable[kInverseTableSize] = {};

// Farther than this on any one channel is no match at all.
constexpr int32_t kMaximumChannelDistance = 100;
// Above the largest distance the channel limit lets through, 3 * 100 * 100 = 30000, so the first
// entry within the limit replaces it.
constexpr int32_t kNoDistance = 16777216;
} // namespace

uint8_t NearestPaletteIndex(const uint32_t* palette, int32_t red, int32_t green, int32_t blue)
{
    int32_t bestDistance = kNoDistance;
    uint8_t best = 0;
    for (int i = 0; i < kPaletteSize && bestDistance != 0; ++i)
    {
        const int32_t dr = std::abs(static_cast<int32_t>((palette[i] >> 16) & 0xFF) - red);
        const int32_t dg = std::abs(static_cast<int32_t>((palette[i] >> 8) & 0xFF) - green);
        const int32_t db = std::abs(static_cast<int32_t>(palette[i] & 0xFF) - blue);
        if (dr > kMaximumChannelDistance || dg > kMaximumChannelDistance ||
            db > kMaximumChannelDistance)
            continue;
        const int32_t distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance)
        {
            bestDistance = distance;
            best = static_cast<uint8_t>(i);
        }
    }
    return best;
}

void BuildInverseTable(const uint8_t* redGreenBlue)
{
    uint32_t palette[kPaletteSize];
    for (int i = 0; i < kPaletteSize; ++i)
        palette[i] = redGreenBlue[3 * i + 2] | redGreenBlue[3 * i + 1] << 8 |
                     static_cast<uint32_t>(redGreenBlue[3 * i]) << 16;
    for (int r = 0; r < 32; ++r)
        for (int g = 0; g < 32; ++g)
            for (int b = 0; b < 32; ++b)
                inverseTable[r * 1024 + g * 32 + b] =
                    NearestPaletteIndex(palette, 8 * r, 8 * g, 8 * b);
}

uint8_t InverseTableLookup(uint8_t red, uint8_t green, uint8_t blue)
{
    // Masking and multiplying does the work of shifting down by 3 and up again: (255, 16, 8) gives
    // 31744 + 64 + 1 = 31809.
    return inverseTable[(red & 0xF8) * 128 + (green & 0xF8) * 4 + (blue >> 3)];
}
