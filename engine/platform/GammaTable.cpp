#include "engine/platform/GammaTable.h"

#include <cmath>

GammaTable::GammaTable(double gamma)
{
    const double exponent = 1.0 / gamma;
    for (int v = 0; v < 256; ++v)
    {
        const double corrected = 256.0 * std::pow(v / 256.0, exponent) + 0.5;
        // Written so that a gamma of 0, a negative one or NaN still gives a byte.
        table[v] = corrected >= 255.0 ? 255
                   : corrected >= 0.0 ? static_cast<uint8_t>(corrected)
                                      : 0;
    }
}

void GammaTable::Apply(uint8_t* colour) const
{
    for (int i = 2; i >= 0; --i)
        colour[i] = table[colour[i]];
}

uint32_t GammaTable::Apply(uint32_t colour) const
{
    return (colour & 0xFF000000u) | table[colour & 0xFF] |
           static_cast<uint32_t>(table[(colour >> 8) & 0xFF]) << 8 |
           static_cast<uint32_t>(table[(colour >> 16) & 0xFF]) << 16;
}

double SensibleGamma(double gamma, double fallback)
{
    constexpr double kDimmest = 0.25;
    constexpr double kBrightest = 4.0;
    // Written so that a NaN fails the test too.
    return gamma >= kDimmest && gamma <= kBrightest ? gamma : fallback;
}
