#pragma once

// Text comparisons and clean-ups that the wizard, the record and the stores share.

#include <string>
#include <string_view>

class TextRules
{
public:
    static bool SameText(std::string_view a, std::string_view b);
    static bool StartsWithText(std::string_view text, std::string_view start);
    // Commas and double quotes would split or end a field of the comma-separated record.
    static std::string WithoutSeparators(std::string_view text);
    // At most `bufferSize - 1` characters, as a fixed buffer with its terminating zero holds.
    static std::string Fitted(std::string_view text, size_t bufferSize);
};
