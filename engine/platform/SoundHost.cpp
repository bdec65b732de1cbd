/*
 * Connects the sound library to the platform through a table of three callbacks. Opening an output
 * wraps the library's fill function in an AudioSource that the platform draws its bytes from, and
 * closing the output destroys that wrapper.
 */
#include "engine/platform/SoundHost.h"

#include "engine/platform/PlatformBackend.h"

#include <memory>

namespace
{
constexpr int32_t kLibraryChannels = 2;
constexpr int32_t kLibraryBits = 16;

// The library's fill function as a sound source.
class LibraryOutput : public AudioSource
{
public:
    LibraryOutput(void (*fill)(void*, uint8_t*, size_t), void* user) : fill(fill), user(user) {}
    void Fill(uint8_t* out, std::size_t bytes) override { fill(user, out, bytes); }

    std::unique_ptr<AudioOutput> output;

private:
    void (*fill)(void*, uint8_t*, size_t);
    void* user;
};

void Post(void*, uint32_t message, uint32_t first, uintptr_t second)
{
    if (message == kSosMessage && HasPlatform())
        Platform().PostSoundMessage(first, second);
}

void* OpenAudio(void*, int32_t rate, void (*fill)(void*, uint8_t*, size_t), void* user)
{
    if (!HasPlatform() || !fill)
        return nullptr;
    // The platform gets the wrapper by reference and the library gets its address as a handle, so
    // it stays on the heap until CloseAudio. If no output opens, it is destroyed here and null is
    // returned.
    auto made = std::make_unique<LibraryOutput>(fill, user);
    made->output = Platform().OpenAudio({rate, kLibraryChannels, kLibraryBits}, *made);
    return made->output ? made.release() : nullptr;
}

void CloseAudio(void*, void* output)
{
    delete static_cast<LibraryOutput*>(output);
}
} // namespace

SoundHost::SoundHost() : host{this, Post, OpenAudio, CloseAudio} {}
