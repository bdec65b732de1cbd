/*
 * Starts the desktop's opener as a child process and remembers its process id. Ended children are
 * collected at each Open and on destruction, without waiting for those still running.
 */
#include "engine/platform/sdl/HelpViewer.h"

#include "engine/platform/DebugPrint.h"

#include <algorithm>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace
{
// The desktop's opener, which picks the viewer for the file's kind.
constexpr const char* kOpener = "xdg-open";
} // namespace

std::vector<std::string> HelpViewer::Arguments(const std::string& path)
{
    const bool relative = path.empty() || path.front() != '/';
    return {kOpener, relative ? "./" + path : path};
}

bool HelpViewer::Open(const std::string& path)
{
    CollectEnded();
    std::vector<std::string> arguments = Arguments(path);
    std::vector<char*> argv;
    // These pointers lead into `arguments`, which must stay unchanged until the spawn; the list
    // ends with a null.
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // The error number is the return value itself; errno is not used.
    const int failure = posix_spawnp(&child, kOpener, nullptr, nullptr, argv.data(), environ);
    if (failure != 0)
    {
        DebugPrint("Cannot start %s for the help: %s\n", kOpener, std::strerror(failure));
        return false;
    }
    running.push_back(child);
    return true;
}

void HelpViewer::CollectEnded()
{
    // waitpid gives 0 while the child runs; its id once ended, or -1 on an error, drops it from
    // the list.
    std::erase_if(running, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}
