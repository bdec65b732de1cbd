/*
 * Keeps one sound's decoded PCM block and describes its layout from the format code. A derived
 * class hands its block to TakeSamples, which replaces the earlier one, counts the frames and, for
 * an 8-bit device, narrows 16-bit samples. sampleData points into the block held by samples, so
 * the two must change together.
 */
#include "engine/platform/VSound.h"

#include "engine/platform/DebugPrint.h"
#include "engine/platform/ResourceManager.h"
#include "engine/platform/StartupFacts.h"
#include "engine/platform/UniHandle.h"

namespace
{
constexpr uint8_t k8BitDevice = 8;
// An unsigned 8-bit sample is the signed 16-bit one's high byte moved up by half its range.
constexpr uint8_t k8BitMidpoint = 128;
} // namespace

VSound::VSound(ResourceType type, int32_t number, ResourceManager* manager)
    : Resource(type, number, manager, 1)
{
}

VSound::VSound(ResourceType type, int32_t number, UniHandle* stored)
    : Resource(type, number, stored)
{
}

VSound::~VSound()
{
    delete samples;
}

void* VSound::GetData()
{
    return sampleData;
}

void VSound::Release()
{
    if (ResourceManager* owner = GetManager())
        owner->Release(this);
}

int32_t VSound::GetChannels() const
{
    return format == k8BitStereo || format == k16BitStereo ? 2 : 1;
}

int32_t VSound::GetBits() const
{
    return format == k16BitMono || format == k16BitStereo ? 16 : 8;
}

uint32_t VSound::GetSampleBytes() const
{
    return format == kNoSound
               ? 0
               : static_cast<uint32_t>(sampleCount) * static_cast<uint32_t>(GetBlockAlign());
}

void VSound::TakeSamples(int32_t newFormat, int32_t newRate, UniHandle* block)
{
    FreeStoredData();
    delete samples;
    samples = block;
    sampleData = block ? block->Lock() : nullptr;
    // A null block and a failed lock end the same way: no block, no frames and format kNoSound.
    if (!sampleData)
    {
        delete samples;
        samples = nullptr;
        format = kNoSound;
        sampleCount = 0;
        return;
    }
    // The format must be set first, because GetBlockAlign and GetBits read it. A partial last
    // frame is dropped: 1002 bytes of 16-bit stereo give 1002 / 4 = 250 frames.
    format = newFormat;
    rate = newRate;
    sampleCount = static_cast<int32_t>(block->GetSize() / static_cast<uint32_t>(GetBlockAlign()));
    if (SoundSampleBits == k8BitDevice && GetBits() == 16)
        ConvertTo8Bit();
}

void VSound::ConvertTo8Bit()
{
    DebugPrint("Converting 16bit sound to 8bit.\n");
    const uint32_t count =
        static_cast<uint32_t>(sampleCount) * static_cast<uint32_t>(GetChannels());
    auto* narrow = new UniHandle(count);
    auto* out = narrow ? static_cast<uint8_t*>(narrow->Lock()) : nullptr;
    if (!out)
    {
        delete narrow;
        return; // the 16-bit samples stay: better loud than silent
    }
    const auto* in = static_cast<const uint8_t*>(sampleData);
    // Byte 2 * i + 1 is the high byte, and the sum wraps at 256: 0x00 becomes 128, 0x7F becomes
    // 255 and 0x80 becomes 0.
    for (uint32_t i = 0; i < count; ++i)
        out[i] = static_cast<uint8_t>(in[2 * i + 1] + k8BitMidpoint);
    delete samples;
    samples = narrow;
    sampleData = out;
    format = format == k16BitStereo ? k8BitStereo : k8BitMono;
}
