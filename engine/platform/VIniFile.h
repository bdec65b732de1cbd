#pragma once

#include "engine/platform/Object.h"

#include <cstdint>
#include <string>

// A settings object: one section of one settings file. It holds only the two names, so every
// read sees the file as it is now.
class VIniFile : public Object
{
public:
    VIniFile(const char* path, const char* section);

    // Copies the key's value, cut to bufferSize - 1 characters, or the default when the file, the
    // section or the key is missing.
    virtual void GetString(const char* key, const char* defaultText, char* buffer,
                           int32_t bufferSize) = 0;
    // False when the value could not be stored.
    virtual bool WriteString(const char* key, const char* value) = 0;

    // A value that does not start with a number reads as 0, not as the default.
    int32_t GetInt(const char* key, int32_t defaultValue);
    bool WriteInt(const char* key, int32_t value);

    const std::string& GetPath() const { return path; }
    const std::string& GetSection() const { return section; }

private:
    std::string path;
    std::string section;
};
