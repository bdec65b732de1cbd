#include "engine/platform/sdl/Windows1252.h"

#include "engine/platform/CodePage1252.h"

#include <array>
#include <cstdint>
#include <optional>

namespace
{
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
            if (const std::optional<char> byte = ByteOf1252(*character))
                bytes += *byte;
    return bytes;
}
