/*
 * Compares and trims text without regard to the user's data: letter case is folded one byte at a
 * time, and each cleaned or cut result is a new string.
 */
#include "registration/TextRules.h"

#include <algorithm>
#include <cctype>

namespace
{
bool SameLetter(char x, char y)
{
    // A plain char can be negative, which tolower does not accept, hence the casts.
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
}
} // namespace

bool TextRules::SameText(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), SameLetter);
}

bool TextRules::StartsWithText(std::string_view text, std::string_view start)
{
    return text.size() >= start.size() && SameText(text.substr(0, start.size()), start);
}

std::string TextRules::WithoutSeparators(std::string_view text)
{
    std::string clean(text);
    std::replace_if(
        clean.begin(), clean.end(), [](char c) { return c == ',' || c == '"'; }, ' ');
    return clean;
}

std::string TextRules::Fitted(std::string_view text, size_t bufferSize)
{
    // Size 5 turns "Valtek" into "Valt"; size 0 is handled apart because 0 - 1 would wrap to a
    // huge count.
    return std::string(text.substr(0, bufferSize == 0 ? 0 : bufferSize - 1));
}
