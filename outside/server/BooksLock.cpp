/*
 * Holds a data folder for one server with a flock on a file in it, kept for as long as the
 * descriptor stays open.
 */
#include "outside/server/BooksLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace
{
int OpenLockFile(const std::string& folder)
{
    const std::string path = folder + "/" + BooksLock::kFileName;
    return open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}
} // namespace

BooksLock::~BooksLock()
{
    // Closing the file lets the lock go.
    if (file >= 0)
        close(file);
}

bool BooksLock::Take(const std::string& folder, std::string& error)
{
    const int opened = OpenLockFile(folder);
    if (opened < 0)
    {
        error = "cannot make " + folder + "/" + kFileName + ": " + std::strerror(errno);
        return false;
    }
    // Does not wait: a lock held elsewhere fails at once with EWOULDBLOCK.
    if (flock(opened, LOCK_EX | LOCK_NB) != 0)
    {
        error = errno == EWOULDBLOCK
                    ? "another server is running on the books in " + folder
                    : "cannot lock " + folder + "/" + kFileName + ": " + std::strerror(errno);
        // Closed after the message is built, since close may change errno.
        close(opened);
        return false;
    }
    // The earlier lock goes only once the new one is held.
    if (file >= 0)
        close(file);
    file = opened;
    return true;
}
