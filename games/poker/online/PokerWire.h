#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

// Little-endian fields of the poker table's wire records, read and written one at a time.
namespace poker_wire
{
inline int32_t Get32(std::span<const uint8_t> bytes, size_t at)
{
    return static_cast<int32_t>(
        static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
        static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24);
}

inline void Put32(std::span<uint8_t> bytes, size_t at, int32_t value)
{
    const auto word = static_cast<uint32_t>(value);
    for (size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(word >> (8 * i));
}

// A text field always ends inside itself, whatever the peer wrote.
template <size_t N>
void GetText(std::span<const uint8_t> bytes, size_t at, std::array<char, N>& text)
{
    std::memcpy(text.data(), bytes.data() + at, N);
    text[N - 1] = '\0';
}

template <size_t N>
void PutText(std::span<uint8_t> bytes, size_t at, const std::array<char, N>& text)
{
    std::memcpy(bytes.data() + at, text.data(), N);
}

template <size_t N>
void GetBytes(std::span<const uint8_t> bytes, size_t at, std::array<uint8_t, N>& field)
{
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), N, field.begin());
}

template <size_t N>
void PutBytes(std::span<uint8_t> bytes, size_t at, const std::array<uint8_t, N>& field)
{
    std::copy(field.begin(), field.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}
} // namespace poker_wire
