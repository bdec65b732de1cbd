#pragma once

#include "engine/platform/ColourTables.h"
#include "engine/platform/GammaTable.h"
#include "engine/platform/Object.h"

#include <cstdint>

// The screen's 256-colour palette. On a true-colour display it is only the source of the gamma
// correction and of the screen copy's colour table; on an 8-bit display its colours are realised
// and the inverse table maps every 15-bit colour to the nearest of them.
class VPalette : public Object
{
public:
    // The colour cube, with the inverse table taken as valid.
    VPalette();

    virtual void Realize() {}

    // Loads PAL resource n from the application's resource manager; a missing or short resource
    // leaves the colours as they are.
    void Load(int32_t number);
    // 256 colours in frame-buffer order become the current colours.
    void SetColors(const uint32_t* colours);
    // Rebuilds the inverse table when it is stale; always refreshes the screen copy's colour table.
    void RefreshInverseTable();
    void MarkInverseTableStale() { inverseTableValid = 0; }

    // Corrects one 3-byte colour in place. Setting the gamma changes no colour by itself: the
    // room applies it again to its pictures.
    void ApplyGamma(uint8_t* colour) const { gammaTable.Apply(colour); }
    const GammaTable& GetGammaTable() const { return gammaTable; }
    double GetGamma() const { return gamma; }
    void SetGamma(double value);

    const uint32_t* GetCurrentColors() const { return currentColors; }
    const uint32_t* GetLoadedColors() const { return loadedColors; }
    bool IsLoaded() const { return loaded != 0; }

    // The palette of the screen, whose gamma pictures are drawn with; none before the window
    // makes one (pictures then keep their colours as stored).
    static VPalette* GetScreen() { return screen; }
    static void SetScreen(VPalette* palette) { screen = palette; }

private:
    uint32_t currentColors[kPaletteSize];
    int32_t inverseTableValid = 1;
    uint32_t loadedColors[kPaletteSize];
    int32_t loaded = 1;
    double gamma = 1.0;
    GammaTable gammaTable{1.0};

    static VPalette* screen;
};
