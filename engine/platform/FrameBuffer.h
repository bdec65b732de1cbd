#pragma once

#include <cstdint>

// Drawing modes of the pixel, line and rectangle operations. The colour's top byte is the amount.
inline constexpr int32_t kDrawTranslucent = 4; // 0 leaves the pixel, 255 stores the colour
inline constexpr int32_t kDrawAdditive = 16;
inline constexpr int32_t kDrawMultiply = 32;

// The off-screen picture everything is drawn into: 32-bit pixels in memory order blue, green,
// red, unused, rows stored bottom-up as the screen copy expects them.
class FrameBuffer
{
public:
    FrameBuffer(int32_t width, int32_t height, int32_t bytesPerPixel);
    FrameBuffer(const FrameBuffer&) = delete;
    FrameBuffer& operator=(const FrameBuffer&) = delete;
    ~FrameBuffer();

    uint8_t* RowAddress(int32_t y) const { return rowZero + static_cast<intptr_t>(y) * rowStep; }
    int32_t GetWidth() const { return width; }
    int32_t GetHeight() const { return height; }
    int32_t GetRowBytes() const { return rowBytes; }
    int32_t GetBytesPerPixel() const { return bytesPerPixel; }
    // The pixel data as stored, lowest address first (the picture's bottom row).
    uint8_t* GetPixels() const { return pixels; }

    // Colours are packed (red lowest, the amount on top). Pixels outside the buffer are left
    // alone, and a mode other than the three above draws nothing. Both ends are inclusive.
    void PutPixel(int32_t x, int32_t y, uint32_t colour, int32_t mode);
    void DrawHLine(int32_t x1, int32_t x2, int32_t y, uint32_t colour, int32_t mode);
    void DrawVLine(int32_t x, int32_t y1, int32_t y2, uint32_t colour, int32_t mode);
    void FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour, int32_t mode);

private:
    int32_t width;
    int32_t height;
    int32_t rowBytes;
    int32_t rowStep;
    int32_t bytesPerPixel;
    uint8_t* pixels;
    uint8_t* rowZero;
};
