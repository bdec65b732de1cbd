// Sound resources on arbitrary bytes, as a WAVE file and as a compressed sound, on a 16-bit and
// an 8-bit device: the decoded samples must lie inside their block, whatever the headers claim.
#include "engine/platform/Sound.h"
#include "engine/platform/SoundC.h"
#include "engine/platform/StartupFacts.h"
#include "engine/platform/UniHandle.h"

#include <cstdint>
#include <cstring>

namespace
{
UniHandle* Stored(const uint8_t* data, size_t size)
{
    auto* block = new UniHandle(static_cast<uint32_t>(size));
    if (void* bytes = block->Lock())
        std::memcpy(bytes, data, size);
    block->Unlock();
    return block;
}

// Reads every sample byte, so that the sanitizers see any that lie outside the block.
void Check(VSound& sound)
{
    const auto* samples = static_cast<const uint8_t*>(sound.GetData());
    if (!samples)
    {
        if (sound.GetFormat() != VSound::kNoSound)
            __builtin_trap();
        return;
    }
    uint32_t sum = 0;
    for (uint32_t i = 0; i < sound.GetSampleBytes(); ++i)
        sum += samples[i];
    if (sound.GetRate() != 11025 && sound.GetRate() != 22050 && sound.GetRate() != 44100)
        __builtin_trap();
    (void)sum;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (uint8_t device : {16, 8})
    {
        SoundSampleBits = device;
        Sound wave(1, Stored(data, size));
        Check(wave);
        SoundC compressed(1, Stored(data, size));
        Check(compressed);
    }
    return 0;
}
