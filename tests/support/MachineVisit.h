#pragma once

// The program tests that visit a machine room: a signed-in player, an input script of mouse
// clicks, a seeded traced run with picture dumps, and the machine's resources hidden.

#include "tests/support/ProgramCopy.h"
#include "tests/support/SignedInPlayer.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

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
// The placeholder art package in the copy.
inline void CopyArt(const ProgramCopy& program)
{
    namespace fs = std::filesystem;
    fs::copy_file(fs::path(TAVRIN_PROGRAM_DIR) / "VELMORA.PRF",
                  program.Folder().Path() / "VELMORA.PRF");
}

// Empty loose files stand in front of the package and hold no picture, font or sound.
inline void HideResources(const ProgramCopy& program, const char* extension,
                          std::initializer_list<int32_t> numbers)
{
    for (const int32_t number : numbers)
        program.Folder().Write(std::to_string(number) + "." + extension, "");
}

inline void HideResourceRange(const ProgramCopy& program, const char* extension, int32_t first,
                              int32_t last)
{
    for (int32_t number = first; number <= last; ++number)
        HideResources(program, extension, {number});
}

// The signed-in player plays the script for `frames` frames, seeded and traced; each dump is a
// frame and the picture file written after it.
inline Outcome RunVisit(ProgramCopy& program, const std::string& input, int32_t frames,
                        const std::vector<std::pair<int32_t, std::string>>& dumps)
{
    program.Folder().Write("user0.log", SignedInPlayerFile());
    program.Folder().Write("input.txt", input);
    std::vector<std::string> arguments{"--headless", "--input",  "input.txt",           "--seed",
                                       "7",          "--frames", std::to_string(frames)};
    for (const auto& [frame, file] : dumps)
    {
        arguments.push_back("--dump");
        arguments.push_back(std::to_string(frame) + ":" + file);
    }
    return program.Run(arguments, {{"TAVRIN_TRACE", "1"}});
}
} // namespace test_support
