#include "engine/platform/sdl/SdlAudioOutput.h"

#include "engine/platform/DebugPrint.h"

namespace
{
// About 46 ms at 22050 a second: short enough that a sound starts with its picture.
constexpr Uint16 kBufferFrames = 1024;
} // namespace

std::unique_ptr<AudioOutput> SdlAudioOutput::Open(const AudioFormat& format, AudioSource& source)
{
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        DebugPrint("No sound: %s\n", SDL_GetError());
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = format.rate;
    wanted.format = format.bits == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    wanted.channels = static_cast<Uint8>(format.channels);
    wanted.samples = kBufferFrames;
    wanted.callback = Callback;
    wanted.userdata = &source;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0)
    {
        DebugPrint("Cannot open the audio device: %s\n", SDL_GetError());
        return nullptr;
    }
    SDL_PauseAudioDevice(device, 0);
    return std::unique_ptr<AudioOutput>(new SdlAudioOutput(device));
}

// Closing waits for a callback that runs, so the source is never called afterwards.
SdlAudioOutput::~SdlAudioOutput()
{
    SDL_CloseAudioDevice(device);
}

void SdlAudioOutput::Callback(void* source, Uint8* stream, int length)
{
    static_cast<AudioSource*>(source)->Fill(stream, static_cast<std::size_t>(length));
}
