#pragma once

#include "engine/platform/Object.h"

#include <cstdint>

// The game's clock: 60 ticks a second.
class VTimer : public Object
{
public:
    virtual uint32_t GetTicks() = 0;
};

inline constexpr uint32_t kTicksPerSecond = 60;

// Whether tick `now` has reached tick `due`. Tick counts wrap at 2^32, so they are compared by
// their difference: a due tick up to 2^31 ticks (about 414 days) ahead is still in the future.
inline constexpr bool TickReached(uint32_t now, uint32_t due)
{
    return static_cast<int32_t>(now - due) >= 0;
}
