#pragma once

#include "engine/kel/kelObject.h"

#include <cstdint>

class ResourceManager;
class kelScript;

// A player of numbered sounds on the sounder. It remembers the sound it last started, so that
// the next play or a stop ends it, and it can wake a script once its sound has run.
class kelSound : public kelObject
{
public:
    // No manager means the application's default one.
    explicit kelSound(ResourceManager* manager = nullptr);

    // Sound -1 and position -1 keep the last ones. Plays when the sound-effects option is on or
    // the player always plays; `script` advances once the sound has run (at the next frame when
    // nothing played). The loop count goes back to 0. The ticks the sound has to run, or 0.
    int32_t Play(int32_t number = -1, int32_t spare = -1, kelScript* script = nullptr,
                 int32_t newPosition = -1);
    // Ends the sound it last started.
    void Stop();

    // Plays even with the sound-effects option off, and has priority on a one-sound device.
    void SetAlways(bool on) { always = on; }
    // Where its sounds come from; null means the application's default manager.
    void SetResourceManager(ResourceManager* newManager);
    // The channel option of the following plays (the pan of a voice).
    void SetPosition(int32_t newPosition) { position = newPosition; }
    // For the next play only: -1 repeats until Stop, n plays the sound n + 1 times.
    void SetLoopCount(int32_t count) { loopCount = count; }

    int32_t GetNumber() const { return number; }
    int32_t GetLoopCount() const { return loopCount; }
    int32_t GetPlayId() const { return playId; }

private:
    bool always = false;
    ResourceManager* manager;
    int32_t number = -1;
    int32_t loopCount = 0;
    int32_t playId = 0;
    int32_t position = -1;
};
