#pragma once

#include "engine/platform/Object.h"

#include <cstdint>

class ResourceManager;
class VSound;

// The portable part of the sounder: sixteen channels of sound effects, each sound started under a
// play id that is never reused, so that a stale id never ends a newer sound.
class VSounder : public Object
{
public:
    static constexpr int32_t kChannels = 16;
    // An end tick that never passes: the sound repeats until it is ended.
    static constexpr int32_t kEndless = -1;

    VSounder();

    // Starts sound `number` (the default manager's when `manager` is null) on a free channel;
    // `playId` receives its id when it starts. The ticks it still has to run, or 0 when it could
    // not play. A loop count of -1 repeats it until it is ended, n plays it n + 1 times.
    virtual int32_t PlaySound(int32_t number, ResourceManager* manager, int32_t loopCount,
                              int32_t* playId, int32_t spare, int32_t position, int32_t priority);
    // Ends the channel playing that id; nothing when none does.
    virtual void EndSoundByPlayId(int32_t playId, int32_t stop);
    void EndSoundBySampleHandle(int32_t sampleHandle, int32_t stop);
    // 1 while channel 0 holds a sound whose end tick has not passed.
    virtual int32_t IsFirstChannelPlaying();

    // Ends one channel, or every channel for -1.
    virtual void EndSound(int32_t channel, int32_t stop) = 0;
    // -1 when no channel plays that id any more; else how far it has played.
    virtual int32_t GetSoundPosition(int32_t playId) = 0;
    // Starts the sound already put in the channel.
    virtual void StartSound(int32_t channel, int32_t* playId) = 0;

    bool IsEnabled() const { return enabled != 0; }
    VSound* GetChannelSound(int32_t channel) const { return channels[channel]; }

protected:
    // Empties the slot and gives back the channel's hold on its sound.
    void ClearChannel(int32_t channel);
    // The next id, never handed out before.
    int32_t TakePlayId() { return nextPlayId++; }
    // When a sound of `sampleCount` frames at `rate`, repeated as its loop count says, ends.
    static int32_t EndTickOf(const VSound& sound);
    // Whether the end tick has come; an endless sound's never does.
    static bool HasEnded(int32_t endTick);

    VSound* channels[kChannels] = {};
    int32_t sampleHandles[kChannels] = {};
    int32_t playIds[kChannels] = {};
    int32_t enabled = 0;
    int32_t nextPlayId = 1;
};
