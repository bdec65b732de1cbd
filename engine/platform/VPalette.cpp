#include "engine/platform/VPalette.h"

#include "engine/platform/DebugPrint.h"
#include "engine/platform/Resource.h"
#include "engine/platform/ResourceManager.h"
#include "engine/platform/StartupFacts.h"
#include "engine/platform/VApplication.h"

#include <chrono>
#include <cstring>

VPalette* VPalette::screen = nullptr;

namespace
{
// A PAL resource: the RIFF form and data chunk headers, the version and the count, then 256
// entries of red, green, blue and flags.
constexpr uint32_t kPaletteHeaderSize = 24;
constexpr uint32_t kPaletteResourceSize = kPaletteHeaderSize + 4 * kPaletteSize;

// Index r x 32 + g x 4 + b: eight levels of red and green, four of blue.
uint32_t CubeColour(int index)
{
    const uint32_t red = (index >> 5) * 255 / 7;
    const uint32_t green = ((index >> 2) & 7) * 255 / 7;
    const uint32_t blue = (index & 3) * 85;
    return blue | green << 8 | red << 16;
}

// Ticks of the game clock (60 a second), for the build-time trace only.
int32_t TraceTicks()
{
    using namespace std::chrono;
    return static_cast<int32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() * 60 / 1000);
}
} // namespace

VPalette::VPalette()
{
    for (int i = 0; i < kPaletteSize; ++i)
        currentColors[i] = loadedColors[i] = CubeColour(i);
}

void VPalette::SetGamma(double value)
{
    gamma = value;
    gammaTable = GammaTable(value);
}

void VPalette::Load(int32_t number)
{
    ResourceManager* manager = TheApplication ? TheApplication->GetResourceManager() : nullptr;
    Resource* resource = manager ? manager->Get(kResourcePalette, number) : nullptr;
    if (!resource)
        return;
    const uint8_t* data = static_cast<const uint8_t*>(resource->GetData());
    if (data && resource->GetSize() >= kPaletteResourceSize)
    {
        const uint8_t* entry = data + kPaletteHeaderSize;
        for (int i = 0; i < kPaletteSize; ++i, entry += 4)
            loadedColors[i] =
                entry[2] | entry[1] << 8 | entry[0] << 16 | static_cast<uint32_t>(entry[3]) << 24;
        inverseTableValid = 0;
        std::memcpy(currentColors, loadedColors, sizeof currentColors);
        if (DisplayBitsPerPixel == 8)
            RefreshInverseTable();
        Realize();
    }
    else if (data)
        DebugPrint("Palette %d is too short; the colours stay as they are.\n", number);
    // Released on every path, so that a missing palette does not stay locked in the cache.
    manager->Release(resource);
}

void VPalette::SetColors(const uint32_t* colours)
{
    std::memcpy(currentColors, colours, sizeof currentColors);
    if (DisplayBitsPerPixel == 8)
        RefreshInverseTable();
}

void VPalette::RefreshInverseTable()
{
    if (!inverseTableValid)
    {
        const int32_t start = TraceTicks();
        inverseTableValid = 1;
        uint8_t redGreenBlue[3 * kPaletteSize];
        for (int i = 0; i < kPaletteSize; ++i)
        {
            redGreenBlue[3 * i] = (currentColors[i] >> 16) & 0xFF;
            redGreenBlue[3 * i + 1] = (currentColors[i] >> 8) & 0xFF;
            redGreenBlue[3 * i + 2] = currentColors[i] & 0xFF;
        }
        BuildInverseTable(redGreenBlue);
        DebugPrint("Time to calculate inverse table: %d ticks.\n", TraceTicks() - start);
    }
    for (int i = 0; i < kPaletteSize; ++i)
        BlitColourTable[i] = currentColors[i] & 0x00FFFFFFu;
}
