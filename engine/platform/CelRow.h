#pragma once

#include <cstdint>

// One row of a TEX cel: runs of a type byte, a 16-bit count (unaligned) and a payload. A count of
// 0 ends the row at once.
enum CelRunType : uint8_t
{
    kRunTransparent = 1, // no payload
    kRunOpaque = 2,      // count palette indices
    kRunTranslucent = 4, // count pairs of palette index and alpha
    kRunFill = 8,        // one palette index for every pixel
    kRunAdditive = 16,   // count palette indices
    kRunMultiply = 32,   // count palette indices
    kRunScreen = 64,     // count palette indices: adds the colour times the screen
};

// Payload bytes of a run of this type and count; -1 for an unknown type.
int32_t CelRunPayloadBytes(uint32_t type, uint32_t count);

// Whether a row of `length` bytes can be walked for a cel `width` pixels wide: every run met
// before the row ends (a count of 0) or covers the width is of a known type and lies inside the
// row. Drawing and hit testing never walk further than that, so a row that passes this check is
// safe to decode without bounds checks.
bool IsCelRowSound(const uint8_t* row, uint32_t length, int32_t width);

// Draws `count` pixels of the row, from pixel `skip` on, over `destination`, with the drawing
// palette (frame-buffer order) and the draw alpha.
void DecodeCelRow(uint32_t* destination, const uint8_t* runs, int32_t skip, int32_t count,
                  const uint32_t* palette, int32_t drawAlpha);

// What pixel x of a row holds: its palette index, its own alpha (type 4 only) and its run type.
// Past the end of the row it is transparent.
struct CelPixel
{
    uint8_t index;
    uint8_t alpha;
    uint8_t runType;
};
CelPixel ReadCelRowPixel(const uint8_t* runs, int32_t x);
