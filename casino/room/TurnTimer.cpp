/*
 * Counts a betting turn down against the platform's millisecond clock. Start notes the time, and
 * repeated Step calls take off the seconds; without a platform nothing counts.
 */
#include "casino/room/TurnTimer.h"

#include "engine/kel/kelText.h"
#include "engine/platform/PlatformBackend.h"

void TurnTimer::Start(int32_t newSeconds)
{
    seconds = newSeconds;
    stamp = HasPlatform() ? Platform().Milliseconds() : 0;
}

bool TurnTimer::Step(kelText* text)
{
    if (seconds <= 0 || !HasPlatform())
        return false;
    const uint64_t now = Platform().Milliseconds();
    if (now - stamp < kSecondMs)
        return false;
    --seconds;
    // Counting again from now means a late step takes off one second, however long the gap.
    stamp = now;
    if (text)
        text->SetText((label + ": " + std::to_string(seconds)).c_str());
    return seconds == 0;
}
