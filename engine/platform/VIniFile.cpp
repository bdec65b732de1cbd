/*
 * Converts integers to and from text on top of the string read and write that a derived class
 * supplies, so the derived class deals with text alone.
 */
#include "engine/platform/VIniFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace
{
constexpr int32_t kIntegerTextSize = 31;
}

VIniFile::VIniFile(const char* path, const char* section) : path(path), section(section) {}

int32_t VIniFile::GetInt(const char* key, int32_t defaultValue)
{
    char defaultText[kIntegerTextSize + 1];
    // The default goes in as text too, so a missing key takes the same path as a stored one: 1
    // becomes "1" and is parsed back to 1.
    std::snprintf(defaultText, sizeof defaultText, "%d", defaultValue);
    char text[kIntegerTextSize];
    GetString(key, defaultText, text, sizeof text);
    // Out-of-range values saturate, as a 32-bit C runtime's conversion does, rather than wrap
    // into some unrelated number.
    const long long value = std::strtoll(text, nullptr, 10);
    return static_cast<int32_t>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

bool VIniFile::WriteInt(const char* key, int32_t value)
{
    char text[kIntegerTextSize + 1];
    std::snprintf(text, sizeof text, "%d", value);
    return WriteString(key, text);
}
