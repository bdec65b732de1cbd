#include "engine/platform/FrameBuffer.h"

#include "engine/platform/CountedAllocator.h"

#include <cstring>

FrameBuffer::FrameBuffer(int32_t width, int32_t height, int32_t bytesPerPixel)
    : width(width), height(height), rowBytes((width * bytesPerPixel + 3) & ~3), rowStep(-rowBytes),
      bytesPerPixel(bytesPerPixel),
      pixels(static_cast<uint8_t*>(CountedNew(static_cast<size_t>(height) * rowBytes))),
      rowZero(nullptr)
{
    if (!pixels)
    {
        this->width = this->height = 0;
        return;
    }
    std::memset(pixels, 0, static_cast<size_t>(height) * rowBytes);
    rowZero = pixels + static_cast<intptr_t>(height - 1) * rowBytes;
}

FrameBuffer::~FrameBuffer()
{
    CountedDelete(pixels);
}
