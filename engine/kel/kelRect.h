#pragma once

#include "engine/kel/kelFeature.h"
#include "engine/platform/FrameBuffer.h"

#include <cstdint>

// A feature drawn as a filled and/or framed rectangle.
class kelRect : public kelFeature
{
public:
    void Hide() override;
    void Show() override;
    void Draw(const Rect& clip) override;
    void MoveTo(int32_t x, int32_t y) override;
    void SetSize(int32_t width, int32_t height) override;

    // Black turns the fill off.
    void SetFillColor(uint8_t red, uint8_t green, uint8_t blue);
    // Black frames too.
    void SetFrameColor(uint8_t red, uint8_t green, uint8_t blue);
    // Colours in frame-buffer order, blue in the lowest byte.
    void SetFillColorPacked(uint32_t colour);
    void SetFrameColorPacked(uint32_t colour);
    void SetAlpha(uint8_t newAlpha);
    // One of the frame buffer's modes.
    void SetDrawMode(int32_t mode) { drawMode = mode; }
    bool HasFill() const { return fill; }
    bool HasFrame() const { return frame; }

private:
    // Gamma-corrected, in frame-buffer order.
    static uint32_t Corrected(uint8_t red, uint8_t green, uint8_t blue);
    uint32_t Packed(uint32_t colour) const;

    bool fill = false;
    bool frame = false;
    uint32_t fillColour = 0;
    uint32_t frameColour = 0;
    uint8_t alpha = 255;
    int32_t drawMode = kDrawTranslucent;
};
