#include "casino/online/ParameterText.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

void ParameterText::AddString(const char* name, const char* value)
{
    if (!text.empty())
        text += kSeparator;
    text += name;
    text += kSeparator;
    text += value;
}

void ParameterText::AddInt(const char* name, int32_t value)
{
    AddString(name, std::to_string(value).c_str());
}

std::span<const uint8_t> ParameterText::Bytes() const
{
    // The string's own terminator is the record's zero byte.
    return {reinterpret_cast<const uint8_t*>(text.c_str()), text.size() + 1};
}

std::optional<std::string> ParameterText::Find(std::span<const uint8_t> data, const char* name)
{
    // The text ends at its zero byte, or at the end of the record when it has none.
    std::string_view rest(reinterpret_cast<const char*>(data.data()), data.size());
    rest = rest.substr(0, rest.find('\0'));
    const std::string_view wanted(name);
    while (!rest.empty())
    {
        const size_t nameEnd = rest.find(kSeparator);
        if (nameEnd == std::string_view::npos)
            return std::nullopt;
        const std::string_view pairName = rest.substr(0, nameEnd);
        rest.remove_prefix(nameEnd + 1);
        const size_t valueEnd = rest.find(kSeparator);
        const std::string_view value = rest.substr(0, valueEnd);
        if (pairName.substr(0, wanted.size()) == wanted)
            return std::string(value.substr(0, kMaxValue));
        if (valueEnd == std::string_view::npos)
            return std::nullopt;
        rest.remove_prefix(valueEnd + 1);
    }
    return std::nullopt;
}

std::optional<int32_t> ParameterText::FindInt(std::span<const uint8_t> data, const char* name,
                                              int32_t low, int32_t high)
{
    const std::optional<std::string> value = Find(data, name);
    if (!value)
        return std::nullopt;
    // Leading digits as the standard conversion reads them, in 64 bits so that no value wraps
    // into the range.
    const long long number = std::strtoll(value->c_str(), nullptr, 10);
    if (number < low || number > high)
        return std::nullopt;
    return static_cast<int32_t>(number);
}
