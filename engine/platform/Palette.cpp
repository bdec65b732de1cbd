/*
 * Hands the loaded colours to SetColors, and at 8 bits per pixel or fewer first builds a logical
 * palette from them and counts it.
 */
#include "engine/platform/Palette.h"

#include "engine/platform/StartupFacts.h"
#include "engine/platform/VApplication.h"

namespace
{
// The first and last ten entries are the system's own colours and may collapse onto them.
constexpr int kSystemColours = 10;
} // namespace

void Palette::Realize()
{
    if (IsLoaded() && TheApplication && TheApplication->GetWindow())
        RealizeInto();
}

int32_t Palette::RealizeInto()
{
    if (!IsLoaded())
        return 0;
    if (DisplayBitsPerPixel > 8)
    {
        SetColors(GetLoadedColors());
        return 0;
    }
    const uint32_t* colours = GetLoadedColors();
    for (int i = 0; i < kPaletteSize; ++i)
    {
        const bool system = i < kSystemColours || i >= kPaletteSize - kSystemColours;
        // Red is taken from bits 16 to 23 and blue from the lowest byte: 0x00FF8000 gives red 255,
        // green 128, blue 0.
        logical[i] = {static_cast<uint8_t>(colours[i] >> 16), static_cast<uint8_t>(colours[i] >> 8),
                      static_cast<uint8_t>(colours[i]), system ? uint8_t{0} : kNoCollapse};
    }
    ++systemPalettes;
    SetColors(colours);
    return 0;
}
