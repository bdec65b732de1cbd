#pragma once

// Settings in the private-profile format: "[section]" lines, "key=value" lines, ";" comments;
// section and key names match in any case. Shared by the game's settings object and by the
// registration library, so it needs nothing but the standard library.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The key's value, or nothing when the file, the section or the key is missing or the file
// cannot be read.
std::optional<std::string> ReadProfileString(const std::string& path, std::string_view section,
                                             std::string_view key);

// The names of the file's sections in file order (a missing file has none), or nothing when the
// file cannot be read.
std::optional<std::vector<std::string>> ReadProfileSections(const std::string& path);

// Changes only the key's own line and keeps every other line, its order and its comments; the
// file is replaced atomically. False when the file exists but cannot be read, or cannot be
// replaced.
bool WriteProfileString(const std::string& path, std::string_view section, const char* key,
                        const char* value);
