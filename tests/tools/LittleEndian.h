/*
 * Puts together 16-bit and 32-bit numbers, low byte first, and four-character tags from a byte
 * vector.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Field reads for checking written resources byte by byte.
inline std::uint16_t U16At(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    return static_cast<std::uint16_t>(bytes.at(offset) | bytes.at(offset + 1) << 8);
}

inline std::uint32_t U32At(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    // The upper half is widened before the shift, since 0x8000 or more shifted as an int would not
    // fit.
    return U16At(bytes, offset) | static_cast<std::uint32_t>(U16At(bytes, offset + 2)) << 16;
}

inline std::string TagAt(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                       bytes.begin() + static_cast<std::ptrdiff_t>(offset + 4));
}
