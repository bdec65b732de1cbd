/*
 * Turns the bytes of a PNG into plain RGB rows, so that a test can look at single pixels. Read
 * walks the chunks once, checking the length and CRC of each and gathering the image data, then
 * inflates that data in one go and undoes the filters. Rows have to be undone from the top, since
 * a row's prediction draws on the finished row above it. The first check that fails ends the
 * reading.
 */
#pragma once

// A reader for the PNGs the headless back end writes (8-bit RGB, not interlaced), written
// independently of the writer: its own chunk walk with a bitwise CRC and its own undoing of the
// row filters; zlib inflates the data. Any problem is a message.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>
#include <zlib.h>

namespace test_support
{
struct PngImage
{
    uint32_t width = 0;
    uint32_t height = 0;
    // No padding between rows: the pixel at x, y starts at byte (y * width + x) * 3.
    std::vector<uint8_t> rgb; // rows top first
};

// The CRC-32 that PNG chunks carry, taken from the low bit up; the four letters IEND alone give
// 0xAE426082.
inline uint32_t BitwiseCrc(const uint8_t* data, size_t size)
{
    uint32_t crc = 0xFFFFFFFF;
    for (size_t i = 0; i < size; ++i)
    {
        crc ^= data[i];
        // The subtraction makes a mask, all ones for a set low bit and zero for a clear one, so
        // the polynomial is mixed in only when a set bit is shifted out.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

class PngReader
{
public:
    explicit PngReader(std::vector<uint8_t> bytes) : bytes(std::move(bytes)) {}

    // Null with `error` set when the file is not such a PNG.
    std::optional<PngImage> Read(std::string& error)
    {
        static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        if (bytes.size() < 8 || !std::equal(kSignature, kSignature + 8, bytes.begin()))
            return Fail(error, "no PNG signature");
        PngImage image;
        std::vector<uint8_t> zlib;
        size_t at = 8;
        std::vector<std::string> order;
        // Length, type and CRC take 4 bytes each, so an empty chunk is 12 bytes. A shorter
        // remainder ends the walk and is refused below, where `at` must equal the file's size.
        while (at + 12 <= bytes.size())
        {
            const uint32_t length = Big(at);
            if (at + 12 + length > bytes.size())
                return Fail(error, "chunk past the end");
            const std::string type(bytes.begin() + at + 4, bytes.begin() + at + 8);
            // The CRC covers the type and the data but not the length field, hence the start at 4
            // and the size of length + 4.
            if (BitwiseCrc(bytes.data() + at + 4, length + 4) != Big(at + 8 + length))
                return Fail(error, "bad CRC in " + type);
            const auto body = bytes.begin() + at + 8;
            if (type == "IHDR")
            {
                image.width = Big(at + 8);
                image.height = Big(at + 12);
                if (length != 13 || body[8] != 8 || body[9] != 2 || body[10] || body[11] ||
                    body[12])
                    return Fail(error, "not an 8-bit RGB image");
            }
            else if (type == "IDAT")
                zlib.insert(zlib.end(), body, body + length);
            order.push_back(type);
            at += 12 + length;
        }
        // Types between the first and the last are not checked here; a file without IDAT fails at
        // the inflating instead.
        if (at != bytes.size() || order.size() < 3 || order.front() != "IHDR" ||
            order.back() != "IEND")
            return Fail(error, "chunks out of order");
        // A filter byte leads each row: a picture of 2 by 2 has a stride of 7 and inflates to 14
        // bytes. The spare byte in `raw` lets a stream that is one byte too long show as a wrong
        // count.
        const size_t stride = size_t{image.width} * 3 + 1;
        std::vector<uint8_t> raw(stride * image.height + 1);
        uLongf inflated = raw.size();
        if (uncompress(raw.data(), &inflated, zlib.data(), zlib.size()) != Z_OK ||
            inflated != stride * image.height)
            return Fail(error, "image data that does not inflate to the picture's size");
        image.rgb.resize(size_t{image.width} * 3 * image.height);
        for (uint32_t y = 0; y < image.height; ++y)
            if (!Unfilter(raw[y * stride], raw.data() + y * stride + 1, image, y))
                return Fail(error, "an unknown row filter");
        return image;
    }

private:
    // High byte first, as PNG stores its numbers: 0, 0, 1, 44 gives 300.
    uint32_t Big(size_t at) const
    {
        return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 |
               uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
    }

    static std::nullopt_t Fail(std::string& error, std::string why)
    {
        error = std::move(why);
        return std::nullopt;
    }

    // Row y from its filtered bytes, against the row above it already undone.
    static bool Unfilter(uint8_t filter, const uint8_t* in, PngImage& image, uint32_t y)
    {
        constexpr size_t kPixel = 3;
        const size_t width = size_t{image.width} * kPixel;
        uint8_t* out = image.rgb.data() + y * width;
        const uint8_t* above = y > 0 ? out - width : nullptr;
        for (size_t i = 0; i < width; ++i)
        {
            // The neighbours are bytes of the same colour: a in the pixel to the left, b in the
            // row above, c above a. Outside the picture they count as 0.
            const int a = i >= kPixel ? out[i - kPixel] : 0;
            const int b = above ? above[i] : 0;
            const int c = above && i >= kPixel ? above[i - kPixel] : 0;
            int predicted = 0;
            switch (filter)
            {
                case 0:
                    break;
                case 1:
                    predicted = a;
                    break;
                case 2:
                    predicted = b;
                    break;
                case 3:
                    // The sum is an int and does not wrap: 200 and 101 give 150.
                    predicted = (a + b) / 2;
                    break;
                case 4:
                {
                    // Picks the neighbour nearest to a + b - c, a before b before c on a tie. With
                    // a 10, b 20 and c 10, p is 20 and b wins.
                    const int p = a + b - c;
                    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                    predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
                    break;
                }
                default:
                    return false;
            }
            // The sum is kept modulo 256, as the filters require: 250 plus a prediction of 10
            // gives 4.
            out[i] = static_cast<uint8_t>(in[i] + predicted);
        }
        return true;
    }

    std::vector<uint8_t> bytes;
};
} // namespace test_support
