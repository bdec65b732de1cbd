/*
 * Reads and writes single settings through the profile text functions, at the path and section the
 * base class supplies.
 */
#include "engine/platform/IniFile.h"

#include "engine/platform/DebugPrint.h"
#include "engine/platform/files/ProfileText.h"

#include <algorithm>
#include <cstring>

void IniFile::GetString(const char* key, const char* defaultText, char* buffer, int32_t bufferSize)
{
    // Without this, a size of 0 would still get a terminator written.
    if (bufferSize <= 0)
        return;
    const std::optional<std::string> stored = ReadProfileString(GetPath(), GetSection(), key);
    const std::string_view value =
        stored ? std::string_view(*stored) : std::string_view(defaultText ? defaultText : "");
    // Longer text is cut to leave room for the terminator: size 4 turns "full" into "ful".
    const size_t length = std::min(value.size(), static_cast<size_t>(bufferSize - 1));
    std::memcpy(buffer, value.data(), length);
    buffer[length] = '\0';
}

bool IniFile::WriteString(const char* key, const char* value)
{
    if (WriteProfileString(GetPath(), GetSection(), key, value))
        return true;
    DebugPrint("Could not write setting %s to %s\n", key, GetPath().c_str());
    return false;
}
