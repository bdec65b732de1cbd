#pragma once

#include <cstdint>

// The brightness correction of one gamma as a table of the 256 byte values: v becomes the whole
// part of 256 x (v / 256)^(1 / gamma) + 0.5, so gamma 1 changes nothing and a larger gamma
// brightens. Results are held to 0..255: above a gamma of about 2 the brightest values would
// come out as 256.
class GammaTable
{
public:
    explicit GammaTable(double gamma);

    uint8_t Map(uint8_t value) const { return table[value]; }
    // Corrects the three bytes of one colour in place.
    void Apply(uint8_t* colour) const;
    // The same for a colour held in the low three bytes of a number (its fourth byte is kept).
    uint32_t Apply(uint32_t colour) const;

private:
    uint8_t table[256];
};

// The gamma when it lies from 0.25 to 4, else the fallback: outside that range (and for 0, a
// negative number or no number at all) every picture comes out black or white.
double SensibleGamma(double gamma, double fallback);
