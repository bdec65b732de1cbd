/*
 * Escapes text byte by byte for the log and tests names by the same printable ASCII range, 0x20 to
 * 0x7e.
 */
#include "outside/server/LogText.h"

#include <algorithm>

namespace
{
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kLastPrintable = 0x7e;

bool IsPrintable(char c)
{
    // char may be signed, so bytes from 0x80 up would compare as negative without the cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte >= kFirstPrintable && byte <= kLastPrintable;
}
} // namespace

std::string LogText(std::string_view text)
{
    constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text)
    {
        if (IsPrintable(c) && c != '\\')
        {
            shown.push_back(c);
            continue;
        }
        // A newline, byte 0x0a, is shown as the four characters \x0a.
        const auto byte = static_cast<unsigned char>(c);
        shown += "\\x";
        shown.push_back(kHex[byte >> 4]);
        shown.push_back(kHex[byte & 0xf]);
    }
    return shown;
}

bool IsPrintableText(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), IsPrintable);
}
