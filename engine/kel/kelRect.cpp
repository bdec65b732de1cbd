/*
 * Draws a rectangle, filled, framed or both, on its plane as horizontal and vertical lines cut to
 * the area being repainted. Colours are gamma-corrected once, when set, and the alpha is added
 * only at drawing. Changes mark the area for repainting, and Draw later reads the stored state.
 */
#include "engine/kel/kelRect.h"

#include "engine/kel/kelHost.h"
#include "engine/kel/kelPlane.h"
#include "engine/platform/ColourTables.h"

// Blue goes in the lowest byte: 51, 0, 102 gives 0x330066 before any gamma change.
uint32_t kelRect::Corrected(uint8_t red, uint8_t green, uint8_t blue)
{
    uint8_t colour[3] = {blue, green, red};
    kelApplyScreenGamma(colour);
    return colour[0] | (colour[1] << 8) | (colour[2] << 16);
}

// The drawing operations take red in the lowest byte and the amount in the top one.
uint32_t kelRect::Packed(uint32_t colour) const
{
    // For example, 0x330066 with alpha 0x80 becomes 0x80660033.
    return (SwapRedBlue(colour) & 0x00FFFFFFu) | (static_cast<uint32_t>(alpha) << 24);
}

void kelRect::SetFillColor(uint8_t red, uint8_t green, uint8_t blue)
{
    fillColour = Corrected(red, green, blue);
    // Black means no fill, judged by the colour as given and not as corrected; a black frame is
    // still drawn.
    fill = red != 0 || green != 0 || blue != 0;
    Invalidate();
}

void kelRect::SetFrameColor(uint8_t red, uint8_t green, uint8_t blue)
{
    frameColour = Corrected(red, green, blue);
    frame = true;
    Invalidate();
}

void kelRect::SetFillColorPacked(uint32_t colour)
{
    SetFillColor((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

void kelRect::SetFrameColorPacked(uint32_t colour)
{
    SetFrameColor((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

void kelRect::SetAlpha(uint8_t newAlpha)
{
    alpha = newAlpha;
    // A hidden rectangle needs no repaint now, as Show asks for one later.
    if (initialised && !hidden)
        Invalidate();
}

void kelRect::MoveTo(int32_t x, int32_t y)
{
    // Marks the old place, and the call after the move marks the new one; without this one the old
    // picture would stay on the screen.
    Invalidate();
    kelFeature::MoveTo(x, y);
    Invalidate();
}

void kelRect::SetSize(int32_t width, int32_t height)
{
    Invalidate();
    kelFeature::SetSize(width, height);
    Invalidate();
}

void kelRect::Hide()
{
    if (hidden)
        return;
    hidden = true;
    if (initialised)
        Invalidate();
}

void kelRect::Show()
{
    if (!hidden)
        return;
    hidden = false;
    if (initialised)
        Invalidate();
}

void kelRect::Draw(const Rect& clip)
{
    if (hidden || !plane)
        return;
    const Rect area = Intersection(clip, rect);
    if (area.IsEmpty())
        return;
    // The rectangle's right and bottom edges are exclusive but the line's end is inclusive: left
    // 10 and right 20 draw pixels 10 to 19.
    if (fill)
        for (int32_t y = area.top; y < area.bottom; ++y)
            plane->DrawHLine(area.left, area.right - 1, y, Packed(fillColour), drawMode);
    if (!frame)
        return;
    // Each edge only where the clip reaches it, and only over the clip's extent.
    const uint32_t colour = Packed(frameColour);
    if (area.top == rect.top)
        plane->DrawHLine(area.left, area.right - 1, rect.top, colour, drawMode);
    if (area.bottom == rect.bottom)
        plane->DrawHLine(area.left, area.right - 1, rect.bottom - 1, colour, drawMode);
    if (area.left == rect.left)
        plane->DrawVLine(rect.left, area.top, area.bottom - 1, colour, drawMode);
    if (area.right == rect.right)
        plane->DrawVLine(rect.right - 1, area.top, area.bottom - 1, colour, drawMode);
}
