#pragma once

// Where the registration library keeps its per-user files. Everything it stores holds the
// user's name and address, so the folders are made private (0700) and the files 0600.

#include <string>

class UserFolders
{
public:
    // "$XDG_CONFIG_HOME/valtek" (or "~/.config/valtek"), made when missing; empty when neither
    // variable names a folder or the folder cannot be made.
    static std::string ConfigFolder();
    // Makes the folder and any missing parents, each private; true when it exists afterwards.
    static bool MakePrivateFolder(const std::string& path);
    // The file in the folder whose name matches `name` in any case, since files copied from
    // other systems keep whatever case they were given; else folder/name.
    static std::string FindAnyCase(const std::string& folder, const std::string& name);
    // True when the path names a file that exists and is not a folder.
    static bool IsRegularFile(const std::string& path);
    static void MakeFilePrivate(const std::string& path);
};
