#pragma once

// Lines of a headless input script for the program tests that play a machine with the mouse.

#include <cstdint>
#include <cstdlib>
#include <string>

namespace test_support
{
// A left click at a point: the press at `ms`, the release 50 ms later.
inline void AppendClick(std::string& input, int32_t ms, int32_t x, int32_t y)
{
    const std::string at = " " + std::to_string(x) + " " + std::to_string(y) + "\n";
    input += std::to_string(ms) + " down left" + at + std::to_string(ms + 50) + " up left" + at;
}

// The whole numbers that follow each `text` in a program's trace, added up; `count` gets how
// often it stands there.
inline int64_t SumAfter(const std::string& trace, const std::string& text, int32_t* count = nullptr)
{
    int64_t sum = 0;
    int32_t found = 0;
    for (size_t at = trace.find(text); at != std::string::npos; at = trace.find(text, at + 1))
    {
        sum += std::strtoll(trace.c_str() + at + text.size(), nullptr, 10);
        ++found;
    }
    if (count)
        *count = found;
    return sum;
}

// The frame that a time of the script falls in, at 60 frames a second.
constexpr int32_t FrameAt(int32_t ms)
{
    return ms * 60 / 1000;
}
} // namespace test_support
