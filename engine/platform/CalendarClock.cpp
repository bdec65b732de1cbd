/*
 * Gives the system's time until a base is set and a platform exists, then the base plus the
 * platform's whole seconds.
 */
#include "engine/platform/CalendarClock.h"

#include "engine/platform/PlatformBackend.h"

#include <ctime>
#include <optional>

namespace
{
std::optional<uint32_t> platformBase;
} // namespace

uint32_t CalendarSeconds()
{
    if (!platformBase || !HasPlatform())
        return static_cast<uint32_t>(std::time(nullptr));
    // Base 1000 at 2500 ms gives 1002.
    return *platformBase + static_cast<uint32_t>(Platform().Milliseconds() / 1000);
}

void FollowPlatformCalendar(uint32_t baseSeconds)
{
    platformBase = baseSeconds;
}
