/*
 * Keeps the pointer to the installed back end and answers two machine questions from Linux itself.
 * SetPlatform must run before Platform is called; the back end is not owned here, so it must
 * outlive its use.
 */
#include "engine/platform/PlatformBackend.h"

#include "engine/platform/SystemMessageBox.h"

#include <cassert>
#include <climits>
#include <sys/sysinfo.h>
#include <unistd.h>
#include <vector>

namespace
{
PlatformBackend* installedBackend = nullptr;

// SetPlatform registers this only together with a non-null back end, so the pointer needs no test.
int32_t BackendMessageBox(const char* text, const char* caption, uint32_t flags)
{
    return installedBackend->ShowMessageBox(text, caption, flags);
}
} // namespace

std::string PlatformBackend::ProgramPath()
{
    // The link names the program file itself, whatever argv[0] or the working folder say.
    std::vector<char> path(PATH_MAX + 1);
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    // readlink cuts a long path without an error, so a completely filled buffer is treated as a
    // failure.
    if (length <= 0 || static_cast<size_t>(length) >= path.size())
        return {};
    return std::string(path.data(), static_cast<size_t>(length));
}

uint64_t PlatformBackend::PhysicalMemory()
{
    struct sysinfo facts
    {
    };
    if (sysinfo(&facts) != 0)
        return 0;
    // totalram counts units of mem_unit bytes.
    return static_cast<uint64_t>(facts.totalram) * facts.mem_unit;
}

PlatformBackend& Platform()
{
    assert(installedBackend && "no platform back end installed");
    return *installedBackend;
}

bool HasPlatform()
{
    return installedBackend != nullptr;
}

void SetPlatform(PlatformBackend* backend)
{
    installedBackend = backend;
    SetMessageBoxHandler(backend ? BackendMessageBox : nullptr);
}
