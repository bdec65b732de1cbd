/*
 * Turns a frame buffer into a PNG in memory with libpng's simplified interface, then writes it to
 * disk in one piece. WritePng relies on EncodePng giving no bytes on failure.
 */
#include "engine/platform/headless/PngWriter.h"

#include "engine/platform/FrameBuffer.h"

#include <cstdio>
#include <png.h>

namespace
{
// Rows top first; pixels red, green, blue (the frame buffer holds blue, green, red, unused).
std::vector<uint8_t> RgbRows(const FrameBuffer& frameBuffer)
{
    std::vector<uint8_t> rgb;
    rgb.reserve(static_cast<size_t>(frameBuffer.GetHeight()) * frameBuffer.GetWidth() * 3);
    for (int32_t y = 0; y < frameBuffer.GetHeight(); ++y)
    {
        const uint8_t* pixel = frameBuffer.RowAddress(y);
        for (int32_t x = 0; x < frameBuffer.GetWidth();
             ++x, pixel += frameBuffer.GetBytesPerPixel())
            rgb.insert(rgb.end(), {pixel[2], pixel[1], pixel[0]});
    }
    return rgb;
}
} // namespace

std::vector<uint8_t> EncodePng(const FrameBuffer& frameBuffer)
{
    const std::vector<uint8_t> rgb = RgbRows(frameBuffer);
    // Cleared first, as libpng wants the fields not set here to be zero. The row stride of 0
    // passed below means rows packed without padding, which is how RgbRows lays them out.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(frameBuffer.GetWidth());
    image.height = static_cast<png_uint_32>(frameBuffer.GetHeight());
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // The first call only measures; the second writes into memory of that size.
    if (!png_image_write_get_memory_size(image, size, 0, rgb.data(), 0, nullptr))
        return {};
    std::vector<uint8_t> png(size);
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, rgb.data(), 0, nullptr))
        return {};
    // The write sets `size` to the bytes it really used, so the buffer is cut to the picture's
    // end.
    png.resize(size);
    return png;
}

bool WritePng(const std::string& path, const FrameBuffer& frameBuffer)
{
    const std::vector<uint8_t> png = EncodePng(frameBuffer);
    // Checked before the file is opened, so a failed encoding leaves an existing file as it was.
    if (png.empty())
        return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    // Closing comes first in the test so that it happens even after a short write; it can fail
    // too, when buffered bytes do not reach the disk.
    return std::fclose(file) == 0 && written;
}
