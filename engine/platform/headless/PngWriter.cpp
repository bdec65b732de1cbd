#include "engine/platform/headless/PngWriter.h"

#include "engine/platform/FrameBuffer.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace
{
constexpr std::array<uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t kBitDepth = 8;
constexpr uint8_t kColourTypeRgb = 2;
constexpr uint8_t kFilterNone = 0;
// zlib header: deflate with a 32 KiB window, no dictionary, fastest level; a multiple of 31.
constexpr std::array<uint8_t, 2> kZlibHeader{0x78, 0x01};
constexpr size_t kLargestStoredBlock = 65535;
constexpr uint32_t kAdlerModulus = 65521;
// Sums of up to this many bytes cannot overflow 32 bits before the modulus is taken.
constexpr size_t kAdlerRun = 5552;

constexpr std::array<uint32_t, 256> MakeCrcTable()
{
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n)
    {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], const std::vector<uint8_t>& data)
{
    PutBigEndian(out, static_cast<uint32_t>(data.size()));
    const size_t typeStart = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian(out, Crc32(out.data() + typeStart, out.size() - typeStart));
}

// Rows top first, each led by its filter byte; pixels red, green, blue.
std::vector<uint8_t> RawRows(const FrameBuffer& frameBuffer)
{
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(frameBuffer.GetHeight()) * (frameBuffer.GetWidth() * 3 + 1));
    for (int32_t y = 0; y < frameBuffer.GetHeight(); ++y)
    {
        raw.push_back(kFilterNone);
        const uint8_t* pixel = frameBuffer.RowAddress(y);
        for (int32_t x = 0; x < frameBuffer.GetWidth();
             ++x, pixel += frameBuffer.GetBytesPerPixel())
            raw.insert(raw.end(), {pixel[2], pixel[1], pixel[0]});
    }
    return raw;
}

std::vector<uint8_t> StoredZlib(const std::vector<uint8_t>& raw)
{
    std::vector<uint8_t> out(kZlibHeader.begin(), kZlibHeader.end());
    size_t offset = 0;
    do
    {
        const size_t length = std::min(kLargestStoredBlock, raw.size() - offset);
        const bool last = offset + length == raw.size();
        out.push_back(last ? 1 : 0); // BFINAL, BTYPE 00 (stored)
        const uint16_t size = static_cast<uint16_t>(length);
        out.insert(out.end(), {static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8),
                               static_cast<uint8_t>(~size), static_cast<uint8_t>(~size >> 8)});
        out.insert(out.end(), raw.begin() + offset, raw.begin() + offset + length);
        offset += length;
    } while (offset < raw.size());
    PutBigEndian(out, Adler32(raw.data(), raw.size()));
    return out;
}
} // namespace

uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc)
{
    crc = ~crc;
    for (size_t i = 0; i < size; ++i)
        crc = kCrcTable[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

uint32_t Adler32(const uint8_t* data, size_t size)
{
    uint32_t a = 1;
    uint32_t b = 0;
    while (size > 0)
    {
        const size_t run = std::min(size, kAdlerRun);
        for (size_t i = 0; i < run; ++i)
        {
            a += data[i];
            b += a;
        }
        a %= kAdlerModulus;
        b %= kAdlerModulus;
        data += run;
        size -= run;
    }
    return (b << 16) | a;
}

std::vector<uint8_t> EncodePng(const FrameBuffer& frameBuffer)
{
    std::vector<uint8_t> png(kSignature.begin(), kSignature.end());
    std::vector<uint8_t> header;
    PutBigEndian(header, static_cast<uint32_t>(frameBuffer.GetWidth()));
    PutBigEndian(header, static_cast<uint32_t>(frameBuffer.GetHeight()));
    header.insert(header.end(),
                  {kBitDepth, kColourTypeRgb, 0, 0, 0}); // deflate, adaptive, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", StoredZlib(RawRows(frameBuffer)));
    PutChunk(png, "IEND", {});
    return png;
}

bool WritePng(const std::string& path, const FrameBuffer& frameBuffer)
{
    const std::vector<uint8_t> png = EncodePng(frameBuffer);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    return std::fclose(file) == 0 && written;
}
