#pragma once

#include "engine/platform/VSound.h"

#include <cstddef>
#include <cstdint>

// A sound built from a RIFF WAVE resource (kind 1).
class Sound : public VSound
{
public:
    Sound(int32_t number, ResourceManager* manager);
    // From stored bytes already in memory; the block is adopted.
    Sound(int32_t number, UniHandle* stored);

    // What a WAVE file holds, read from its "fmt " and "data" chunks; format 0 when a chunk is
    // missing or the samples are not of 8 or 16 bits in one or two channels.
    struct WaveContents
    {
        int32_t format = kNoSound;
        int32_t rate = 0;
        const uint8_t* samples = nullptr;
        uint32_t sampleBytes = 0; // whole frames only
    };
    static WaveContents ReadWave(const uint8_t* bytes, std::size_t size);
    // 11025, 22050 or 44100: the rate the sound device is run at for a stored rate.
    static int32_t SnapRate(uint32_t storedRate);

private:
    void Decode();
};
