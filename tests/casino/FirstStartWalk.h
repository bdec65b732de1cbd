#pragma once

// The built program run headless from a first start, with no settings file and no player file,
// on a script of input, writing the frames asked for.

#include "casino/files/PlayerFile.h"
#include "tests/support/ProgramCopy.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace test_support
{
struct FrameDump
{
    const char* frame;
    const char* name;
};

inline Outcome RunFirstStartWalk(ProgramCopy& program, const char* script,
                                 std::span<const FrameDump> dumps)
{
    namespace fs = std::filesystem;
    const fs::path folder = program.Folder().Path();
    fs::remove(folder / "VELMORA.INI");
    for (int32_t number = 0; number < PlayerFile::kFiles; ++number)
        fs::remove(folder / PlayerFile::NameOf(number));
    program.Folder().Write("walk.txt", script);
    std::vector<std::string> arguments = {"--headless", "--seed", "7", "--input", "walk.txt"};
    for (const FrameDump& dump : dumps)
    {
        arguments.push_back("--dump");
        arguments.push_back(std::string(dump.frame) + ":" + dump.name);
    }
    return program.Run(arguments);
}

// The dumped pictures in their order; a missing one is left out.
inline std::vector<PngImage> ReadDumps(const ProgramCopy& program, std::span<const FrameDump> dumps)
{
    std::vector<PngImage> pictures;
    for (const FrameDump& dump : dumps)
        if (std::optional<PngImage> picture = program.ReadPicture(dump.name))
            pictures.push_back(*picture);
    return pictures;
}
} // namespace test_support
