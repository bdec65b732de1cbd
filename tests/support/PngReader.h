#pragma once

// A reader for the PNGs the headless back end writes (8-bit RGB, stored deflate blocks), written
// independently of the writer: bitwise CRC, byte-by-byte Adler-32. Any problem is a message.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace test_support
{
struct PngImage
{
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> rgb; // rows top first
};

inline uint32_t BitwiseCrc(const uint8_t* data, size_t size)
{
    uint32_t crc = 0xFFFFFFFF;
    for (size_t i = 0; i < size; ++i)
    {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

inline uint32_t SlowAdler(const std::vector<uint8_t>& data)
{
    uint32_t a = 1, b = 0;
    for (uint8_t byte : data)
    {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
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
        while (at + 12 <= bytes.size())
        {
            const uint32_t length = Big(at);
            if (at + 12 + length > bytes.size())
                return Fail(error, "chunk past the end");
            const std::string type(bytes.begin() + at + 4, bytes.begin() + at + 8);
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
        if (at != bytes.size() || order.size() < 3 || order.front() != "IHDR" ||
            order.back() != "IEND")
            return Fail(error, "chunks out of order");
        std::vector<uint8_t> raw;
        if (!InflateStored(zlib, raw, error))
            return std::nullopt;
        const size_t stride = size_t{image.width} * 3 + 1;
        if (raw.size() != stride * image.height)
            return Fail(error, "image data of the wrong size");
        for (uint32_t y = 0; y < image.height; ++y)
        {
            if (raw[y * stride] != 0)
                return Fail(error, "a row with a filter");
            image.rgb.insert(image.rgb.end(), raw.begin() + y * stride + 1,
                             raw.begin() + (y + 1) * stride);
        }
        return image;
    }

private:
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

    static bool InflateStored(const std::vector<uint8_t>& zlib, std::vector<uint8_t>& raw,
                              std::string& error)
    {
        if (zlib.size() < 6 || (zlib[0] * 256 + zlib[1]) % 31 != 0 || (zlib[0] & 0x0F) != 8)
            return Fail(error, "bad zlib header"), false;
        size_t at = 2;
        for (bool last = false; !last;)
        {
            if (at + 5 > zlib.size() || (zlib[at] & 0x06) != 0)
                return Fail(error, "not a stored block"), false;
            last = zlib[at] & 1;
            const uint16_t length = static_cast<uint16_t>(zlib[at + 1] | zlib[at + 2] << 8);
            const uint16_t check = static_cast<uint16_t>(zlib[at + 3] | zlib[at + 4] << 8);
            if (static_cast<uint16_t>(~length) != check || at + 5 + length > zlib.size())
                return Fail(error, "bad stored block length"), false;
            raw.insert(raw.end(), zlib.begin() + at + 5, zlib.begin() + at + 5 + length);
            at += 5 + length;
        }
        if (at + 4 != zlib.size())
            return Fail(error, "no Adler-32 at the end"), false;
        const uint32_t adler = uint32_t{zlib[at]} << 24 | uint32_t{zlib[at + 1]} << 16 |
                               uint32_t{zlib[at + 2]} << 8 | zlib[at + 3];
        if (adler != SlowAdler(raw))
            return Fail(error, "bad Adler-32"), false;
        return true;
    }

    std::vector<uint8_t> bytes;
};
} // namespace test_support
