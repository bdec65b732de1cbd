#pragma once

#include "outside/sound/SoundLibraryApi.h"

// What the sound library is given in place of a window: notifications become platform messages,
// and its output is a sound output of the platform, so that the headless back end captures it.
class SoundHost
{
public:
    SoundHost();
    SosHost* Get() { return &host; }

private:
    SosHost host;
};
