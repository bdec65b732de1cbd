/*
 * Finds the per-user folder from the environment, creates it on request and looks up files in it.
 * Failure is reported as an empty string or false, so callers test the result before using a path.
 */
#include "registration/UserFolders.h"

#include "registration/TextRules.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>

namespace
{
constexpr mode_t kPrivateFolder = 0700;
constexpr mode_t kPrivateFile = 0600;

std::string FromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    // An unset, empty or relative value counts as missing, so the folder never depends on the
    // current directory.
    return value && value[0] == '/' ? std::string(value) : std::string();
}
} // namespace

std::string UserFolders::ConfigFolder()
{
    std::string base = FromEnvironment("XDG_CONFIG_HOME");
    if (base.empty())
    {
        base = FromEnvironment("HOME");
        if (base.empty())
            return {};
        base += "/.config";
    }
    const std::string folder = base + "/valtek";
    return MakePrivateFolder(folder) ? folder : std::string();
}

bool UserFolders::MakePrivateFolder(const std::string& path)
{
    // The search starts at 1 to skip the root: "/a/b/c" makes "/a", then "/a/b", and leaves the
    // last part to the call below. Failures here are ignored, since parents usually exist already.
    for (size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), kPrivateFolder);
    if (mkdir(path.c_str(), kPrivateFolder) != 0 && errno != EEXIST)
        return false;
    // EEXIST is also reported for a plain file of that name, so the type is checked.
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string UserFolders::FindAnyCase(const std::string& folder, const std::string& name)
{
    std::string found = folder + "/" + name;
    if (DIR* entries = opendir(folder.c_str()))
    {
        while (const dirent* entry = readdir(entries))
            if (TextRules::SameText(entry->d_name, name))
            {
                // The name belongs to the directory stream, so it is copied before closedir.
                found = folder + "/" + entry->d_name;
                break;
            }
        closedir(entries);
    }
    return found;
}

bool UserFolders::IsRegularFile(const std::string& path)
{
    struct stat info;
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void UserFolders::MakeFilePrivate(const std::string& path)
{
    chmod(path.c_str(), kPrivateFile);
}
