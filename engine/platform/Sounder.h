#pragma once

#include "engine/platform/Object.h"

#include <cstdint>

class ResourceManager;

// The one object through which the game makes noise: sixteen channels of sound effects, each
// sound started under a play id that is never reused. Only what the framework's sound players
// ask of it is declared here. Until a sound device backs it the application has no sounder at
// all, and every player takes its silent path: nothing plays, lengths are 0, no channel plays.
class Sounder : public Object
{
public:
    // Starts sound `number` (the default manager's when `manager` is null) on a free channel;
    // `playId` receives its id when it starts. The ticks it still has to run, or 0 when it could
    // not play. A loop count of -1 repeats it until it is ended, n plays it n + 1 times.
    virtual int32_t PlaySound(int32_t number, ResourceManager* manager, int32_t loopCount,
                              int32_t* playId, int32_t spare, int32_t position,
                              int32_t priority) = 0;
    // Ends the channel playing that id; nothing when none does, so a stale id is harmless.
    virtual void EndSoundByPlayId(int32_t playId, int32_t stop) = 0;
    // 1 while channel 0 holds a sound that has not run out.
    virtual int32_t IsFirstChannelPlaying() = 0;
};
