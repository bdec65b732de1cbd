#include "engine/platform/files/WholeFile.h"

#include <cstdio>
#include <unistd.h>

bool ReadWholeFile(const std::string& path, uint8_t* bytes, std::size_t size)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    // One byte more than the record is asked for, to tell a longer file from a whole one.
    const bool whole =
        std::fread(bytes, 1, size, file) == size && std::fgetc(file) == EOF && !std::ferror(file);
    std::fclose(file);
    return whole;
}

bool ReplaceWholeFile(const std::string& path, const uint8_t* bytes, std::size_t size)
{
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return false;
    bool written = std::fwrite(bytes, 1, size, file) == size;
    written = written && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    written = std::fclose(file) == 0 && written;
    if (written && std::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    std::remove(temporary.c_str());
    return false;
}
