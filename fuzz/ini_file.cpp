// Arbitrary bytes as a settings file: reading must stay in bounds, and a write must store its
// value, read back as written, and leave every other key of the section as it was.
#include "engine/platform/IniFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{
constexpr const char* kKeys[] = {"Room", "LastLogin", "Gamma", "PokerHighName_1_2_3", "x"};
constexpr int kKeyCount = sizeof kKeys / sizeof kKeys[0];
constexpr int32_t kValueSize = 64;

// A plain array, so that it still exists when the folder is removed at exit.
char folder[64];

const std::string& SettingsPath()
{
    static const std::string path = []
    {
        const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::snprintf(folder, sizeof folder, "%s/tavrin-fuzz-ini-XXXXXX", base);
        if (!mkdtemp(folder))
            std::abort();
        std::atexit([] { std::filesystem::remove_all(folder); });
        return std::string(folder) + "/VELMORA.INI";
    }();
    return path;
}

std::string Read(IniFile& settings, const char* key)
{
    char value[kValueSize];
    settings.GetString(key, "\x01missing", value, kValueSize);
    return value;
}

void Check(bool holds)
{
    if (!holds)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // Byte 0 picks the key, byte 1 the length of the value that follows; the rest is the file.
    const int written = data[0] % kKeyCount;
    const size_t valueLength = std::min<size_t>(data[1] % 48, size - 2);
    const std::string value(reinterpret_cast<const char*>(data + 2), valueLength);
    const uint8_t* file = data + 2 + valueLength;
    const size_t fileSize = size - 2 - valueLength;

    std::FILE* out = std::fopen(SettingsPath().c_str(), "wb");
    if (!out)
        return 0;
    std::fwrite(file, 1, fileSize, out);
    std::fclose(out);

    IniFile settings(SettingsPath().c_str(), "Settings");
    std::string before[kKeyCount];
    for (int i = 0; i < kKeyCount; ++i)
    {
        before[i] = Read(settings, kKeys[i]);
        settings.GetInt(kKeys[i], 7);
    }

    Check(settings.WriteString(kKeys[written], value.c_str()));
    // What is stored is the value up to its first line break (or terminator).
    const std::string stored = value.substr(0, std::strcspn(value.c_str(), "\r\n"));
    for (int i = 0; i < kKeyCount; ++i)
        Check(Read(settings, kKeys[i]) == (i == written ? stored : before[i]));
    return 0;
}
