/*
 * Starts the desktop's opener with the address as its single argument, waits for it to end, and
 * turns its exit status into one of the three results.
 */
#include "registration/BrowserOpener.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace
{
constexpr const char* kOpener = "xdg-open";
// The opener's own word that it found no program for the address.
constexpr int kOpenerFoundNoTool = 3;
} // namespace

int BrowserOpener::Open(const std::string& url)
{
    std::string program = kOpener;
    std::string argument = url;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // Returns the error number itself instead of setting errno, and searches PATH for the opener.
    const int spawned = posix_spawnp(&child, kOpener, nullptr, nullptr, arguments, environ);
    if (spawned == ENOENT)
        return kNoAssociation;
    if (spawned != 0)
        return kFailed;
    int status = 0;
    // A signal can interrupt the wait, which is then simply repeated.
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return kFailed;
    // An opener ended by a signal has no exit status to read.
    if (!WIFEXITED(status))
        return kFailed;
    if (WEXITSTATUS(status) == kOpenerFoundNoTool)
        return kNoAssociation;
    return WEXITSTATUS(status) == 0 ? kOpened : kFailed;
}
