#pragma once

// The maker's settings file "VALTEK.INI", kept per user beside the key store: the machine
// identifier under [Config] and the user's details under [UserInfo].

#include <string>

class ValtekIni
{
public:
    explicit ValtekIni(std::string path);

    static ValtekIni ForUser();

    const std::string& Path() const { return path; }

    // The value cut to `bufferSize - 1` characters, or the default.
    std::string Read(const char* section, const char* key, const char* defaultText,
                     size_t bufferSize) const;
    bool Write(const char* section, const char* key, const std::string& value);

private:
    std::string path;
};
