#include "engine/platform/sdl/Windows1252.h"

#include <array>
#include <cstdint>
#include <optional>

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

std::optional<char> ByteFor(char32_t character)
{
    if (character <= kLastByteCharacter &&
        (character < kHighBlockFirst || character > kHighBlockLast))
        return static_cast<char>(character);
    for (size_t i = 0; i < kHighBlock.size(); ++i)
        if (kHighBlock[i] != 0 && kHighBlock[i] == character)
            return static_cast<char>(kHighBlockFirst + i);
    return std::nullopt;
}

struct LeadByte
{
    uint8_t mask;    // the bits that mark the lead byte
    uint8_t pattern; // their value
    int length;      // bytes in the sequence
    char32_t least;  // smallest character a sequence of that length may hold
};

constexpr LeadByte kLeadBytes[] = {
    {0x80, 0x00, 1, 0},
    {0xE0, 0xC0, 2, 0x80},
    {0xF0, 0xE0, 3, 0x800},
    {0xF8, 0xF0, 4, 0x10000},
};
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

// Decodes the character at `at` and moves past it; nothing for a malformed sequence, past
// which `at` moves by one byte.
std::optional<char32_t> NextCharacter(std::string_view text, size_t& at)
{
    const uint8_t lead = static_cast<uint8_t>(text[at]);
    for (const LeadByte& form : kLeadBytes)
    {
        if ((lead & form.mask) != form.pattern)
            continue;
        if (text.size() - at < static_cast<size_t>(form.length))
            break;
        char32_t character = lead & static_cast<uint8_t>(~form.mask);
        for (int i = 1; i < form.length; ++i)
        {
            const uint8_t next = static_cast<uint8_t>(text[at + i]);
            if ((next & 0xC0) != 0x80)
            {
                ++at;
                return std::nullopt;
            }
            character = (character << 6) | (next & 0x3F);
        }
        at += form.length;
        const bool surrogate = character >= kFirstSurrogate && character <= kLastSurrogate;
        if (character < form.least || character > kLastCharacter || surrogate)
            return std::nullopt;
        return character;
    }
    ++at;
    return std::nullopt;
}
} // namespace

std::string Windows1252FromUtf8(std::string_view utf8)
{
    std::string bytes;
    for (size_t at = 0; at < utf8.size();)
        if (const std::optional<char32_t> character = NextCharacter(utf8, at))
            if (const std::optional<char> byte = ByteFor(*character))
                bytes += *byte;
    return bytes;
}
