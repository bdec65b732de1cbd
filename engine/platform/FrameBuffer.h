#pragma once

#include <cstdint>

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

private:
    int32_t width;
    int32_t height;
    int32_t rowBytes;
    int32_t rowStep;
    int32_t bytesPerPixel;
    uint8_t* pixels;
    uint8_t* rowZero;
};
