/*
 * Owns a zeroed pixel block and draws clipped rectangles into it; single pixels and lines are
 * rectangles one pixel wide or high. FillRect clips, reorders the colour once, and hands each row
 * to DrawSpan, which picks the blend from the mode. RowAddress maps a top-down y onto the
 * bottom-up rows through rowZero and the negative rowStep.
 */
#include "engine/platform/FrameBuffer.h"

#include "engine/platform/ColourTables.h"
#include "engine/platform/CountedAllocator.h"
#include "engine/platform/PixelOperations.h"

#include <algorithm>
#include <cstring>

// Rows are padded to a multiple of four bytes: 5 pixels of 3 bytes need 15 and take 16. rowStep
// and pixels are computed from rowBytes, so it must stay declared before them.
FrameBuffer::FrameBuffer(int32_t width, int32_t height, int32_t bytesPerPixel)
    : width(width), height(height), rowBytes((width * bytesPerPixel + 3) & ~3), rowStep(-rowBytes),
      bytesPerPixel(bytesPerPixel),
      pixels(static_cast<uint8_t*>(CountedNew(static_cast<size_t>(height) * rowBytes))),
      rowZero(nullptr)
{
    if (!pixels)
    {
        // With a size of zero FillRect's clipping leaves nothing to draw, so the null rowZero is
        // not used there.
        this->width = this->height = 0;
        return;
    }
    std::memset(pixels, 0, static_cast<size_t>(height) * rowBytes);
    // Row 0 is the last in memory: at height 480 it starts 479 rows in.
    rowZero = pixels + static_cast<intptr_t>(height - 1) * rowBytes;
}

FrameBuffer::~FrameBuffer()
{
    CountedDelete(pixels);
}

namespace
{
template <typename Op> void ApplyToSpan(uint32_t* pixel, int32_t count, Op op)
{
    for (int32_t i = 0; i < count; ++i)
        pixel[i] = op(pixel[i]);
}

void DrawSpan(uint32_t* pixel, int32_t count, uint32_t colour, int32_t mode)
{
    const int32_t amount = static_cast<int32_t>(colour >> 24);
    switch (mode)
    {
        case kDrawTranslucent:
            // The blend shifts by 8, dividing by 256, so at 255 a channel going from 255 to 0
            // would stop at 1; a plain store gets there.
            if (amount == 255)
                std::fill(pixel, pixel + count, colour);
            else if (amount != 0)
                ApplyToSpan(pixel, count,
                            [&](uint32_t d) { return BlendTowardColour(d, colour, amount); });
            break;
        case kDrawAdditive:
            ApplyToSpan(pixel, count, [&](uint32_t d) { return AddColour(d, colour, amount); });
            break;
        case kDrawMultiply:
            ApplyToSpan(pixel, count,
                        [&](uint32_t d) { return MultiplyColour(d, colour, amount); });
            break;
        default:
            break;
    }
}
} // namespace

void FrameBuffer::PutPixel(int32_t x, int32_t y, uint32_t colour, int32_t mode)
{
    FillRect(x, y, x, y, colour, mode);
}

void FrameBuffer::DrawHLine(int32_t x1, int32_t x2, int32_t y, uint32_t colour, int32_t mode)
{
    FillRect(x1, y, x2, y, colour, mode);
}

void FrameBuffer::DrawVLine(int32_t x, int32_t y1, int32_t y2, uint32_t colour, int32_t mode)
{
    FillRect(x, y1, x, y2, colour, mode);
}

void FrameBuffer::FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour,
                           int32_t mode)
{
    if (bytesPerPixel != 4)
        return;
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, width - 1);
    y2 = std::min(y2, height - 1);
    // An empty y range just skips the loop, but an empty x range could give DrawSpan a negative
    // count.
    if (x1 > x2)
        return;
    const uint32_t memoryOrder = SwapRedBlue(colour);
    for (int32_t y = y1; y <= y2; ++y)
        DrawSpan(reinterpret_cast<uint32_t*>(RowAddress(y)) + x1, x2 - x1 + 1, memoryOrder, mode);
}
