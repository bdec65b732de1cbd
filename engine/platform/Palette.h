#pragma once

#include "engine/platform/VPalette.h"

#include <array>
#include <cstdint>

// The window's palette. Linux displays are true-colour, so realising only hands the loaded colours
// on; an 8-bit display keeps the bookkeeping of the logical palette it would realise.
class Palette : public VPalette
{
public:
    // Entries realised on an 8-bit display: the platform's no-collapse flag keeps an entry from
    // being matched to a system colour.
    struct LogicalEntry
    {
        uint8_t red;
        uint8_t green;
        uint8_t blue;
        uint8_t flags;
    };
    static constexpr uint8_t kNoCollapse = 0x04;

    // With the application's window up, realises the loaded colours.
    void Realize() override;
    int32_t RealizeInto();

    int32_t GetSystemPaletteCount() const { return systemPalettes; }
    const std::array<LogicalEntry, kPaletteSize>& GetLogicalPalette() const { return logical; }

private:
    std::array<LogicalEntry, kPaletteSize> logical{};
    int32_t systemPalettes = 0;
};
