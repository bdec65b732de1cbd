/*
 * Walks the run-coded rows of a cel to check them, to draw part of them or to read one pixel.
 * DecodeCelRow and ReadCelRowPixel do no bounds checks, so the row must have passed IsCelRowSound
 * for the cel's width beforehand. Both begin with SkipRuns, which finds the run holding the first
 * wanted pixel. Every step from run to run relies on CelRunPayloadBytes, so a new run type needs
 * its size there as well as a case in DrawRun and in ReadCelRowPixel.
 */
#include "engine/platform/CelRow.h"

#include "engine/platform/PixelOperations.h"

#include <algorithm>

namespace
{
constexpr int32_t kRunHeaderSize = 3;
constexpr int32_t kOpaque = 255;

struct Run
{
    uint32_t type;
    int32_t count;
    const uint8_t* payload;
};

Run RunAt(const uint8_t* run)
{
    // The count is put together from single bytes, low byte first, because a run may start at any
    // address: bytes 2C 01 give 300.
    return {run[0], run[1] | run[2] << 8, run + kRunHeaderSize};
}

// Passes over whole runs while they end at or before pixel `skip`, leaving `skip` as the pixel
// to start at inside the run returned; a run of count 0 when the row ends first.
Run SkipRuns(const uint8_t* runs, int32_t& skip)
{
    Run run = RunAt(runs);
    // With runs of 10 and 20 pixels and a skip of 15, the first run is passed and skip becomes 5,
    // an offset into the second. A skip equal to a run's count passes that run too, so the offset
    // left lies inside the run returned.
    while (run.count != 0 && run.count <= skip)
    {
        const int32_t payload = CelRunPayloadBytes(run.type, run.count);
        // Without a known payload size the next run cannot be found, so an unknown type counts as
        // the end of the row.
        if (payload < 0)
            return {0, 0, nullptr};
        skip -= run.count;
        run = RunAt(run.payload + payload);
    }
    return run;
}

template <typename Op> void Apply(uint32_t* pixel, const uint8_t* index, int32_t n, Op op)
{
    for (int32_t i = 0; i < n; ++i)
        pixel[i] = op(pixel[i], index[i]);
}

// Opaque runs are most of every picture: whole palette words, four at a time.
void CopyColours(uint32_t* pixel, const uint8_t* index, int32_t n, const uint32_t* palette)
{
    int32_t i = 0;
    for (; i + 4 <= n; i += 4)
    {
        pixel[i] = palette[index[i]];
        pixel[i + 1] = palette[index[i + 1]];
        pixel[i + 2] = palette[index[i + 2]];
        pixel[i + 3] = palette[index[i + 3]];
    }
    for (; i < n; ++i)
        pixel[i] = palette[index[i]];
}

// Draws n pixels of a run starting `first` pixels into it; false for an unknown run type.
bool DrawRun(const Run& run, int32_t first, int32_t n, uint32_t* pixel, const uint32_t* palette,
             int32_t alpha)
{
    // Right only for payloads of one byte a pixel; the fill and translucent cases work from
    // run.payload instead.
    const uint8_t* index = run.payload + first;
    switch (run.type)
    {
        case kRunTransparent:
            return true;
        case kRunOpaque:
            if (alpha == kOpaque)
                CopyColours(pixel, index, n, palette);
            else
                Apply(pixel, index, n,
                      [&](uint32_t d, uint8_t i)
                      { return BlendTowardColour(d, palette[i], alpha); });
            return true;
        case kRunFill:
        {
            const uint32_t colour = palette[run.payload[0]];
            if (alpha == kOpaque)
                std::fill(pixel, pixel + n, colour);
            else
                for (int32_t i = 0; i < n; ++i)
                    pixel[i] = BlendTowardColour(pixel[i], colour, alpha);
            return true;
        }
        case kRunTranslucent:
        {
            const uint8_t* pair = run.payload + 2 * first;
            for (int32_t i = 0; i < n; ++i, pair += 2)
            {
                // The pixel's own alpha is scaled by the draw alpha: 128 drawn at 100 gives 12800
                // / 255 = 50.
                const int32_t own = alpha == kOpaque ? pair[1] : pair[1] * alpha / 255;
                pixel[i] = BlendTowardColour(pixel[i], palette[pair[0]], own);
            }
            return true;
        }
        case kRunAdditive:
            Apply(pixel, index, n,
                  [&](uint32_t d, uint8_t i) { return AddColour(d, palette[i], alpha); });
            return true;
        case kRunMultiply:
            Apply(pixel, index, n,
                  [&](uint32_t d, uint8_t i) { return MultiplyColour(d, palette[i], alpha); });
            return true;
        case kRunScreen:
            // The destination serves twice, as the multiplier of the palette colour and as the
            // base the product is added to.
            Apply(pixel, index, n,
                  [&](uint32_t d, uint8_t i)
                  { return AddColour(d, MultiplyColour(palette[i], d, alpha), alpha); });
            return true;
        default:
            return false;
    }
}
} // namespace

int32_t CelRunPayloadBytes(uint32_t type, uint32_t count)
{
    switch (type)
    {
        case kRunTransparent:
            return 0;
        case kRunOpaque:
        case kRunAdditive:
        case kRunMultiply:
        case kRunScreen:
            return static_cast<int32_t>(count);
        case kRunTranslucent:
            return static_cast<int32_t>(2 * count);
        case kRunFill:
            return 1;
        default:
            return -1;
    }
}

bool IsCelRowSound(const uint8_t* row, uint32_t length, int32_t width)
{
    uint32_t position = 0;
    for (int32_t pixels = 0; pixels < width;)
    {
        // The position never passes length, so this unsigned subtraction cannot wrap.
        if (length - position < kRunHeaderSize)
            return false;
        const Run run = RunAt(row + position);
        position += kRunHeaderSize;
        if (run.count == 0)
            return true;
        const int32_t payload = CelRunPayloadBytes(run.type, run.count);
        if (payload < 0 || length - position < static_cast<uint32_t>(payload))
            return false;
        position += payload;
        // The last run may reach beyond the width; its whole payload has been checked all the
        // same.
        pixels += run.count;
    }
    return true;
}

void DecodeCelRow(uint32_t* destination, const uint8_t* runs, int32_t skip, int32_t count,
                  const uint32_t* palette, int32_t drawAlpha)
{
    // From here skip is the offset inside the first run drawn; later runs start at their own pixel
    // 0.
    Run run = SkipRuns(runs, skip);
    // The next run is read only while pixels are still wanted: a row that covers its cel's width
    // need not end with a count of 0.
    for (int32_t first = skip; run.count != 0; first = 0)
    {
        // A run of 20 entered at offset 5 with 40 pixels wanted gives 15, and leaves 25 for the
        // runs after it.
        const int32_t n = std::min(run.count - first, count);
        // Leaving on an unknown type here also means that the payload size added below is never
        // -1.
        if (n <= 0 || !DrawRun(run, first, n, destination, palette, drawAlpha))
            return;
        destination += n;
        count -= n;
        if (count == 0)
            return;
        run = RunAt(run.payload + CelRunPayloadBytes(run.type, run.count));
    }
}

CelPixel ReadCelRowPixel(const uint8_t* runs, int32_t x)
{
    // SkipRuns turns x from a position in the row into an offset inside the run found, which is
    // what the payload is indexed with below.
    const Run run = SkipRuns(runs, x);
    // 0 is no run type, so a row that ends before x takes the transparent default and its payload
    // is not read.
    switch (run.count == 0 ? 0 : run.type)
    {
        case kRunOpaque:
        case kRunAdditive:
        case kRunMultiply:
        case kRunScreen:
            return {run.payload[x], 0, static_cast<uint8_t>(run.type)};
        case kRunTranslucent:
            return {run.payload[2 * x], run.payload[2 * x + 1], kRunTranslucent};
        case kRunFill:
            return {run.payload[0], 0, kRunFill};
        default:
            return {0, 0, kRunTransparent};
    }
}
