#pragma once

#include "outside/sound/SoundLibraryApi.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>

// Sixteen sample voices and one 8-bit song stream mixed into 16-bit stereo at 22050 frames a
// second. The host's output pulls Fill from its own thread; everything else comes from the game.
// A voice that plays out, and a song buffer that has been played, are posted to the host.
class Mixer
{
public:
    static constexpr int32_t kVoices = 16;
    static constexpr int32_t kRate = 22050;

    void SetHost(SosHost* newHost);
    // Opens the host's output (acquiring the device) or closes it.
    uint32_t OpenOutput();
    void CloseOutput();
    bool IsOutputOpen() const { return output != nullptr; }

    uint32_t Start(const SosStartSample& sample, uint32_t* handle);
    uint32_t Stop(uint32_t handle);
    void StopAll();
    const void* SamplePointer(uint32_t handle);
    uint32_t BytesProcessed(uint32_t handle);

    void StreamReset(uint32_t volume);
    void StreamAdd(SosStreamBuffer* buffer);
    void StreamRun(bool running);

    void Fill(uint8_t* out, std::size_t bytes);

private:
    struct Voice
    {
        const uint8_t* samples = nullptr;
        uint32_t frames = 0;
        uint32_t frameBytes = 0;
        bool eightBit = false;
        bool stereo = false;
        uint64_t step = 0;     // source frames an output frame, in 1/65536
        uint64_t position = 0; // in 1/65536 frames
        int32_t playsLeft = 0; // -1: until stopped
        int32_t left = 0;
        int32_t right = 0;
        uint32_t handle = 0; // 0: free
        uint64_t processed = 0;
    };

    Voice* Find(uint32_t handle);
    uint32_t NextHandle();
    void MixFrame(int32_t& left, int32_t& right);
    void MixVoice(Voice& voice, int32_t& left, int32_t& right);
    void MixStream(int32_t& left, int32_t& right);
    void Post(uint32_t first, uintptr_t second);

    std::mutex mutex;
    SosHost* host = nullptr;
    void* output = nullptr;
    // The host that opened the output closes it, even once posting has moved elsewhere.
    SosHost* outputHost = nullptr;
    Voice voices[kVoices];
    uint32_t lastHandle = 0;
    std::deque<SosStreamBuffer*> stream;
    uint32_t streamPosition = 0;
    bool streaming = false;
    int32_t streamLeft = 0;
    int32_t streamRight = 0;
};
