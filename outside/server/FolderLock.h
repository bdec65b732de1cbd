#pragma once

#include <string>

// The one claim on a data folder: an exclusive lock on its server.lock, held while the object
// lives, so that two programs never change the same books at once. The lock is the system's and
// goes with the process, however it ends.
class FolderLock
{
public:
    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    // False, with the reason, when another process holds the folder or the file cannot be had.
    bool Take(const std::string& folder, std::string& error);

private:
    int file = -1;
};
