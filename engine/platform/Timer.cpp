#include "engine/platform/Timer.h"

#include "engine/platform/PlatformBackend.h"

namespace
{
constexpr uint64_t kMillisecondsPerSecond = 1000;

// Computed in 64 bits so the product never wraps; only the tick count itself wraps, after about
// 828 days, and ticks are compared wrap-safe.
uint64_t TickIndexAt(uint64_t milliseconds)
{
    return milliseconds * kTicksPerSecond / kMillisecondsPerSecond;
}
} // namespace

uint32_t Timer::GetTicks()
{
    return static_cast<uint32_t>(TickIndexAt(Platform().Milliseconds()) + 1);
}

uint32_t Timer::MillisecondsToNextTick()
{
    const uint64_t now = Platform().Milliseconds();
    const uint64_t nextIndex = TickIndexAt(now) + 1;
    const uint64_t nextStart =
        (nextIndex * kMillisecondsPerSecond + kTicksPerSecond - 1) / kTicksPerSecond;
    return static_cast<uint32_t>(nextStart - now);
}
