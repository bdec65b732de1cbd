#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/types.h>

// Files read and written whole: the player files, the keno history, the chat settings and the
// settings file.

// The file for binary reading when the path names a regular file; null for anything else. A
// FIFO or a device under a data file's name would block the read or never end, and a folder
// opens and reads nothing. errno tells a missing file (ENOENT) from the rest.
std::FILE* OpenRegularFile(const std::string& path);

// True when the file holds exactly `size` bytes, now in `bytes`; a shorter or longer file is
// damaged and reads as nothing.
bool ReadWholeFile(const std::string& path, uint8_t* bytes, std::size_t size);

// Writes a temporary file of its own beside `path`, syncs it, renames it over the old file and
// syncs the folder, so that a failure part-way leaves the old file whole and a save reported done
// survives a power cut. The new file keeps the old one's mode; a link at `path` is replaced, never
// written through. True only once the new file is in place on the disk.
bool ReplaceWholeFile(const std::string& path, const uint8_t* bytes, std::size_t size);

// The system calls the writer makes, so that tests can watch their order and fail them.
struct WholeFileCalls
{
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*write)(int file, const void* bytes, std::size_t size);
    int (*fsync)(int file);
    int (*close)(int file);
    int (*rename)(const char* from, const char* to);
};

// Null puts the system's own calls back.
void SetWholeFileCalls(const WholeFileCalls* calls);
const WholeFileCalls& SystemWholeFileCalls();
