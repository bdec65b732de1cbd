#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Files read and written whole: the player files, the keno history, the settings file.

// True when the file holds exactly `size` bytes, now in `bytes`; a shorter or longer file is
// damaged and reads as nothing.
bool ReadWholeFile(const std::string& path, uint8_t* bytes, std::size_t size);

// Writes a temporary file beside `path`, flushes it to the disk and renames it over the old
// file, so that a failure part-way leaves the old file whole. True only once the new file is in
// place.
bool ReplaceWholeFile(const std::string& path, const uint8_t* bytes, std::size_t size);
