#pragma once

#include <cstdint>

// Colour forms and the tables of the 8-bit screen path.
//
// A packed colour keeps red in the lowest byte, then green, then blue, and an alpha (255 =
// opaque) in the top byte. Frame-buffer pixels and drawing palettes keep blue lowest, then green,
// then red, and a fourth byte of no meaning.

inline constexpr int kPaletteSize = 256;
inline constexpr int kInverseTableSize = 32768;

// Packed colour to frame-buffer order and back: red and blue change places.
inline constexpr uint32_t SwapRedBlue(uint32_t colour)
{
    return (colour & 0xFF00FF00u) | ((colour & 0xFFu) << 16) | ((colour >> 16) & 0xFFu);
}

// A frame-buffer colour as a packed colour with alpha 255.
inline constexpr uint32_t PackColourRGBA(uint32_t colour)
{
    return (SwapRedBlue(colour) & 0x00FFFFFFu) | 0xFF000000u;
}

// The entry of a palette of frame-buffer colours nearest to (red, green, blue): only entries
// within 100 on every channel count; the first of equals wins; 0 when none is near enough.
uint8_t NearestPaletteIndex(const uint32_t* palette, int32_t red, int32_t green, int32_t blue);

// Fills the inverse table from 256 colours given as red, green, blue triples, so that every
// 15-bit colour finds its nearest palette index.
void BuildInverseTable(const uint8_t* redGreenBlue);
uint8_t InverseTableLookup(uint8_t red, uint8_t green, uint8_t blue);

// The colour table of the screen copy's 8-bit picture: the screen palette's current colours
// (blue, green, red, 0), copied in whenever the palette refreshes its inverse table.
extern uint32_t BlitColourTable[kPaletteSize];
