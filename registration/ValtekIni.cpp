/*
 * Reads and writes single values of one settings file by its path; with an empty path, which
 * ForUser gives when there is no configuration folder, reads yield the default and writes fail.
 */
#include "registration/ValtekIni.h"

#include "engine/platform/files/ProfileText.h"
#include "registration/TextRules.h"
#include "registration/UserFolders.h"

namespace
{
constexpr const char* kFileName = "VALTEK.INI";
}

ValtekIni::ValtekIni(std::string path) : path(std::move(path)) {}

ValtekIni ValtekIni::ForUser()
{
    const std::string folder = UserFolders::ConfigFolder();
    return ValtekIni(folder.empty() ? std::string() : UserFolders::FindAnyCase(folder, kFileName));
}

std::string ValtekIni::Read(const char* section, const char* key, const char* defaultText,
                            size_t bufferSize) const
{
    const auto value = path.empty() ? std::nullopt : ReadProfileString(path, section, key);
    // The default is cut to the buffer size as well.
    return TextRules::Fitted(value ? *value : std::string(defaultText), bufferSize);
}

bool ValtekIni::Write(const char* section, const char* key, const std::string& value)
{
    if (path.empty() || !WriteProfileString(path, section, key, value.c_str()))
        return false;
    // Done after each successful write, because the write may have just created the file.
    UserFolders::MakeFilePrivate(path);
    return true;
}
