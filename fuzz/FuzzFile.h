#pragma once

// A file of the fuzzer's own in a private folder that is removed at exit, for targets whose
// parser reads from a path.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fuzz_file
{
// A plain array, so that it still exists when the folder is removed at exit.
inline char folder[64];

inline std::string PathOf(const char* name)
{
    if (!folder[0])
    {
        const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::snprintf(folder, sizeof folder, "%s/pilvo-fuzz-XXXXXX", base);
        if (!mkdtemp(folder))
            std::abort();
        std::atexit([] { std::filesystem::remove_all(folder); });
    }
    return std::string(folder) + "/" + name;
}

inline bool Write(const std::string& path, const uint8_t* data, size_t size)
{
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return false;
    const bool written = std::fwrite(data, 1, size, out) == size;
    return std::fclose(out) == 0 && written;
}
} // namespace fuzz_file
