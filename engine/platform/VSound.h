#pragma once

#include "engine/platform/Resource.h"

#include <cstdint>

class UniHandle;

// A sound decoded once, at load, into plain PCM that the sounder plays without conversion.
// Samples are little-endian; 8-bit ones unsigned (128 is silence), 16-bit ones signed; stereo
// frames hold left, then right. A sound that could not be read has format 0 and no samples.
class VSound : public Resource
{
public:
    enum Format : int32_t
    {
        kNoSound = 0,
        k8BitMono = 1,
        k8BitStereo = 2,
        k16BitMono = 3,
        k16BitStereo = 4,
    };

    ~VSound() override;

    // The sample block's memory; null without one, so a sound has data when its PCM exists.
    void* GetData() override;
    // Gives the sound back to the manager it came from.
    void Release();

    int32_t GetFormat() const { return format; }
    int32_t GetRate() const { return rate; }
    int32_t GetSampleCount() const { return sampleCount; }
    int32_t GetChannels() const;
    int32_t GetBits() const;
    // Bytes of one frame: one sample of every channel.
    int32_t GetBlockAlign() const { return GetChannels() * GetBits() / 8; }
    uint32_t GetSampleBytes() const;

    // Written by the sounder when it starts the sound.
    int32_t loopCount = 0;
    int32_t spare = 0;
    int32_t position = 0;
    int32_t priority = 0;
    int32_t endTick = 0;

protected:
    VSound(ResourceType type, int32_t number, ResourceManager* manager);
    // From stored bytes already in memory; the block is adopted.
    VSound(ResourceType type, int32_t number, UniHandle* stored);

    // Adopts decoded samples; on an 8-bit sound device 16-bit ones are narrowed first. The stored
    // bytes are freed either way.
    void TakeSamples(int32_t newFormat, int32_t newRate, UniHandle* block);

private:
    void ConvertTo8Bit();

    int32_t format = kNoSound;
    int32_t rate = 0;
    int32_t sampleCount = 0;
    UniHandle* samples = nullptr;
    void* sampleData = nullptr;
};
