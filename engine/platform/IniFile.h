#pragma once

#include "engine/platform/VIniFile.h"

// Settings in the private-profile format: "[section]" lines, "key=value" lines, ";" comments;
// section and key names match in any case. A write changes only its own key's line and keeps
// every other line, its order and its comments; the file is replaced atomically.
class IniFile : public VIniFile
{
public:
    using VIniFile::VIniFile;

    void GetString(const char* key, const char* defaultText, char* buffer,
                   int32_t bufferSize) override;
    bool WriteString(const char* key, const char* value) override;
};
