#pragma once

#include "engine/platform/AudioOutput.h"

#include <SDL.h>
#include <memory>

// A sound output on the desktop's audio device. SDL converts the format given to whatever the
// device plays and calls the source from its own audio thread.
class SdlAudioOutput : public AudioOutput
{
public:
    // Null when there is no audio device or it refuses the format.
    static std::unique_ptr<AudioOutput> Open(const AudioFormat& format, AudioSource& source);
    ~SdlAudioOutput() override;

private:
    SdlAudioOutput(SDL_AudioDeviceID device) : device(device) {}
    static void Callback(void* source, Uint8* stream, int length);

    SDL_AudioDeviceID device;
};
