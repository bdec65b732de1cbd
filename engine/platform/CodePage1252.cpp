#include "engine/platform/CodePage1252.h"

#include <array>
#include <cstddef>

namespace
{
// The characters of bytes 0x80 to 0x9F; 0 where the set leaves the byte unassigned. Every other
// byte stands for the character of the same number.
constexpr std::array<char32_t, 32> kHighBlock = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};
constexpr char32_t kHighBlockFirst = 0x80;
constexpr char32_t kHighBlockLast = 0x9F;
constexpr char32_t kLastByteCharacter = 0xFF;
} // namespace

char32_t CharacterOf1252(uint8_t byte)
{
    if (byte >= kHighBlockFirst && byte <= kHighBlockLast)
        return kHighBlock[static_cast<std::size_t>(byte - kHighBlockFirst)];
    return byte;
}

std::optional<char> ByteOf1252(char32_t character)
{
    if (character <= kLastByteCharacter &&
        (character < kHighBlockFirst || character > kHighBlockLast))
        return static_cast<char>(character);
    for (std::size_t i = 0; i < kHighBlock.size(); ++i)
        if (kHighBlock[i] != 0 && kHighBlock[i] == character)
            return static_cast<char>(kHighBlockFirst + i);
    return std::nullopt;
}
