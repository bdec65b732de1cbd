/*
 * Claims a folder with a non-blocking exclusive flock on its server.lock; the descriptor stays
 * open because closing it gives up the lock.
 */
#include "outside/server/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

FolderLock::~FolderLock()
{
    if (file >= 0)
        close(file);
}

bool FolderLock::Take(const std::string& folder, std::string& error)
{
    const std::string path = folder + "/server.lock";
    file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0)
    {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    if (flock(file, LOCK_EX | LOCK_NB) == 0)
        return true;
    // The message is built before close, which may overwrite errno.
    error = errno == EWOULDBLOCK ? "a game server holds the books of " + folder
                                 : "cannot lock " + path + ": " + std::strerror(errno);
    close(file);
    file = -1;
    return false;
}
