#pragma once

// RIFF WAVE and CMP files as tests need them, field by field.

#include <cstdint>
#include <string>
#include <vector>

namespace wave_bytes
{
inline void Put16(std::vector<uint8_t>& out, uint32_t value)
{
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

inline void Put32(std::vector<uint8_t>& out, uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

inline void PutChunk(std::vector<uint8_t>& out, const std::string& tag,
                     const std::vector<uint8_t>& body)
{
    out.insert(out.end(), tag.begin(), tag.end());
    Put32(out, static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2)
        out.push_back(0);
}

// A WAVE file of the samples; `before` is a chunk put ahead of "fmt " (none when empty).
inline std::vector<uint8_t> Wave(uint16_t channels, uint32_t rate, uint16_t bits,
                                 const std::vector<uint8_t>& samples,
                                 const std::string& before = "")
{
    std::vector<uint8_t> format;
    Put16(format, 1);
    Put16(format, channels);
    Put32(format, rate);
    Put32(format, rate * channels * bits / 8);
    Put16(format, channels * bits / 8);
    Put16(format, bits);
    std::vector<uint8_t> chunks;
    if (!before.empty())
        PutChunk(chunks, before, {1, 2, 3});
    PutChunk(chunks, "fmt ", format);
    PutChunk(chunks, "data", samples);
    std::vector<uint8_t> file{'R', 'I', 'F', 'F'};
    Put32(file, static_cast<uint32_t>(chunks.size() + 4));
    file.insert(file.end(), {'W', 'A', 'V', 'E'});
    file.insert(file.end(), chunks.begin(), chunks.end());
    return file;
}

// A CMP file: the 32-byte header with the decoded size at offset 8, then the codes.
inline std::vector<uint8_t> Cmp(uint32_t decodedSize, const std::vector<uint8_t>& codes)
{
    std::vector<uint8_t> file(8, 0);
    Put32(file, decodedSize);
    file.resize(32, 0);
    file.insert(file.end(), codes.begin(), codes.end());
    return file;
}

inline std::vector<int16_t> Samples16(const void* data, size_t count)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    std::vector<int16_t> samples;
    for (size_t i = 0; i < count; ++i)
        samples.push_back(static_cast<int16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8));
    return samples;
}
} // namespace wave_bytes
