#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// A list of named values that system messages carry: name 0x01 value, pairs parted by 0x01,
// ended by a zero byte.
class ParameterText
{
public:
    void Clear() { text.clear(); }
    void AddString(const char* name, const char* value);
    void AddInt(const char* name, int32_t value);
    // What goes on the wire: the text and its zero byte; an empty text is one zero byte.
    std::span<const uint8_t> Bytes() const;

    // The value of the first pair whose name begins with `name`, at most 127 characters; nothing
    // when no pair matches.
    static std::optional<std::string> Find(std::span<const uint8_t> data, const char* name);
    // The leading number of the value, checked against its range: nothing when the pair is
    // missing or the number is out of range.
    static std::optional<int32_t> FindInt(std::span<const uint8_t> data, const char* name,
                                          int32_t low, int32_t high);

    static constexpr size_t kMaxValue = 127;
    static constexpr char kSeparator = '\x01';

private:
    std::string text;
};
