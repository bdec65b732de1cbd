#include "engine/platform/files/WholeFile.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Temporary names are unique to the process and the write, so two copies of the game saving the
// same file never share one; a name taken by anything else is skipped.
constexpr int kNameAttempts = 100;
constexpr mode_t kNewFileMode = 0666; // less the umask, as for any file the program creates

int SystemOpen(const char* path, int flags, mode_t mode)
{
    return open(path, flags, mode);
}

const WholeFileCalls kSystemCalls{SystemOpen, write, fsync, close, rename};
const WholeFileCalls* calls = &kSystemCalls;

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string TemporaryName(const std::string& path)
{
    static uint32_t writes = 0;
    return path + "." + std::to_string(getpid()) + "-" + std::to_string(++writes) + ".tmp";
}

bool WriteAll(int file, const uint8_t* bytes, std::size_t size)
{
    while (size > 0)
    {
        const ssize_t written = calls->write(file, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// The rename lives in the folder's own data: only its sync puts the new name on the disk.
bool SyncFolder(const std::string& folder)
{
    const int file = calls->open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (file < 0)
        return false;
    // A file system that cannot sync a folder at all says so; there is no more to be done there.
    const bool synced = calls->fsync(file) == 0 || errno == EINVAL || errno == ENOTSUP;
    return calls->close(file) == 0 && synced;
}

int CreateTemporary(const std::string& path, std::string& temporary)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt)
    {
        temporary = TemporaryName(path);
        const int file = calls->open(
            temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
        if (file >= 0 || errno != EEXIST)
            return file;
    }
    return -1;
}
} // namespace

std::FILE* OpenRegularFile(const std::string& path)
{
    // Non-blocking, so that opening a FIFO returns at once; a regular file ignores the flag.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0)
        return nullptr;
    struct stat facts;
    std::FILE* stream = nullptr;
    if (fstat(file, &facts) == 0 && S_ISREG(facts.st_mode))
        stream = fdopen(file, "rb");
    if (!stream)
    {
        close(file);
        errno = EINVAL; // there is something under the name, but not a file to read
    }
    return stream;
}

bool ReadWholeFile(const std::string& path, uint8_t* bytes, std::size_t size)
{
    std::FILE* file = OpenRegularFile(path);
    if (!file)
        return false;
    // One byte more than the record is asked for, to tell a longer file from a whole one.
    const bool whole =
        std::fread(bytes, 1, size, file) == size && std::fgetc(file) == EOF && !std::ferror(file);
    std::fclose(file);
    return whole;
}

bool ReplaceWholeFile(const std::string& path, const uint8_t* bytes, std::size_t size)
{
    struct stat old;
    const bool keepMode = lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    std::string temporary;
    const int file = CreateTemporary(path, temporary);
    if (file < 0)
        return false;
    bool written = WriteAll(file, bytes, size) &&
                   (!keepMode || fchmod(file, old.st_mode & 07777) == 0) && calls->fsync(file) == 0;
    written = calls->close(file) == 0 && written;
    if (written && calls->rename(temporary.c_str(), path.c_str()) == 0)
        return SyncFolder(FolderOf(path));
    unlink(temporary.c_str());
    return false;
}

void SetWholeFileCalls(const WholeFileCalls* replacement)
{
    calls = replacement ? replacement : &kSystemCalls;
}

const WholeFileCalls& SystemWholeFileCalls()
{
    return kSystemCalls;
}
