#include "engine/platform/StartupChecks.h"

#include "engine/platform/Application.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/PRF.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/platform/StartupFacts.h"
#include "engine/platform/SystemMessageBox.h"
#include "engine/platform/files/WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace
{
constexpr int32_t kSerious = 2;
constexpr int32_t kFatal = 3;

constexpr int32_t kLowestWidth = 640;
constexpr int32_t kLowestHeight = 480;

constexpr int64_t kMegabyte = 1'048'576;
constexpr int64_t kReservedMemory = 4 * kMegabyte;
constexpr int64_t kLeastBudget = 8 * kMegabyte;
// Beyond this the cache would only keep more than the game ever shows.
constexpr int64_t kMostBudget = 1024 * kMegabyte;
constexpr uint64_t kLowMemoryBelow = 15 * kMegabyte;

constexpr int32_t kNetGameReturnRoom = 9000;

bool CanOpenForReading(const std::string& path)
{
    std::FILE* file = OpenRegularFile(path);
    if (!file)
        return false;
    std::fclose(file);
    return true;
}

// The program folder's own package holds the pictures every screen starts from: one that does
// not hold together is as good as none.
bool PackageHoldsTogether(const std::string& path)
{
    if (!CanOpenForReading(path))
        return false;
    PRF package;
    package.Open(path.c_str(), "rb");
    return package.IsOpen();
}

class StartupReport
{
public:
    void Fail(std::string text, int32_t level)
    {
        message = std::move(text);
        severity = std::max(severity, level);
    }

    int32_t Conclude() const
    {
        const std::string title = kProductTitle;
        if (severity == kFatal)
        {
            SystemMessageBox(message.c_str(), kProductTitle, MB_OK | MB_ICONSTOP | MB_TASKMODAL);
            return 0;
        }
        if (severity == kSerious)
        {
            const std::string caption = title + " - SERIOUS ERROR";
            const std::string text = message + "  Serious errors prevent certain aspects of " +
                                     title + " from working.  Do you wish to continue?";
            return SystemMessageBox(text.c_str(), caption.c_str(),
                                    MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) == IDYES;
        }
        return 1;
    }

private:
    std::string message;
    int32_t severity = 0;
};

void FindPaths()
{
    ProgramPath = Platform().ProgramPath();
    ProgramFolder = ProgramPath.substr(0, ProgramPath.rfind('/') + 1);
    const std::string help = ProgramFolder + kHelpFileName;
    HelpFilePath = CanOpenForReading(help) ? help : kHelpFileName;
}

void CheckSound(StartupReport& report)
{
    const SoundDeviceFacts device = Platform().SoundDevice();
    SoundSampleBits = 0;
    if (device.deviceCount == 0)
        return;
    SoundSampleBits = device.plays16Bit ? 16 : device.plays8Bit ? 8 : 0;
    if (device.synchronousOnly)
        report.Fail("The currently installed sound driver doesn't allow for asynchronous playback.",
                    kSerious);
}

void CheckDisplay(StartupReport& report)
{
    const DesktopFacts desktop = Platform().Desktop();
    DisplayBitsPerPixel = static_cast<uint8_t>(desktop.bitsPerPixel);
    if (desktop.width < kLowestWidth || desktop.height < kLowestHeight)
        report.Fail(std::string(kProductTitle) +
                        " requires a screen resolution of 640x480 or larger.",
                    kSerious);
}

// Linux has no drive letters, so no drive can hold the data disc: the data lies in the program
// folder or nowhere.
void FindData(StartupReport& report)
{
    DataDiscDrive = 0;
    if (PackageHoldsTogether(ProgramFolder + kDataDiscPackageName))
        return;
    const std::string title = kProductTitle;
    report.Fail("Cannot locate some files needed for " + title + ". Please re-install " + title +
                    ".",
                kFatal);
}

// False when another copy holds the lock. A lock left by another user cannot be opened for
// writing, but a lock needs no write right, so it is then opened for reading. Only a folder that
// cannot hold the lock at all lets the game start without it.
bool AcquireInstanceLock()
{
    static int lockFile = -1;
    if (lockFile >= 0)
        return true;
    int file = open(kInstanceLockFileName, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (file < 0)
        file = open(kInstanceLockFileName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (file < 0)
    {
        DebugPrint("Cannot open the instance lock (%s); running without the guard against a "
                   "second copy.\n",
                   std::strerror(errno));
        return true;
    }
    if (flock(file, LOCK_EX | LOCK_NB) != 0)
    {
        const bool heldElsewhere = errno == EWOULDBLOCK;
        close(file);
        return !heldElsewhere;
    }
    lockFile = file;
    return true;
}
} // namespace

MemoryFacts MemoryFactsFor(uint64_t physicalBytes)
{
    // Clamped before the subtraction, so that any amount of memory fits the arithmetic.
    const int64_t physical =
        static_cast<int64_t>(std::min<uint64_t>(physicalBytes, kMostBudget + kReservedMemory));
    return {std::clamp(physical - kReservedMemory, kLeastBudget, kMostBudget),
            physicalBytes < kLowMemoryBelow ? 1 : 0};
}

int32_t RunStartupChecks()
{
    StartupReport report;
    FindPaths();
    IsWin32s = 0;
    CheckSound(report);
    CheckDisplay(report);
    const MemoryFacts memory = MemoryFactsFor(Platform().PhysicalMemory());
    MemoryBudget = memory.budget;
    LowMemory = memory.lowMemory;
    FindData(report);
    return report.Conclude();
}

int32_t WinMain(const char* commandLine)
{
    if (!AcquireInstanceLock())
    {
        const std::string text = std::string(kProductTitle) + " is already running.";
        SystemMessageBox(text.c_str(), kProductTitle, MB_OK | MB_ICONSTOP | MB_TASKMODAL);
        return 0;
    }
    if (commandLine && std::strstr(commandLine, "-startNetGame"))
        AutoReturnRoom = kNetGameReturnRoom;
    if (!RunStartupChecks())
        return 0;
    TheApplication = new Application;
    if (!TheApplication)
        return 1; // the allocator has shown "Out Of Memory!"
    const int32_t exitCode = TheApplication->Run();
    delete TheApplication;
    TheApplication = nullptr;
    return exitCode;
}
