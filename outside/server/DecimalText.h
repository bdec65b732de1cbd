#pragma once

#include <charconv>
#include <string>

// A whole command-line value as a decimal number; false for anything else, or a number out of
// the type's range.
template <typename Number> bool ReadDecimal(const char* text, Number& number)
{
    const char* end = text + std::char_traits<char>::length(text);
    const auto [stop, error] = std::from_chars(text, end, number);
    return error == std::errc() && stop == end;
}
