/*
 * Turns the stored form of a sound into playable samples as soon as the object is built. Both
 * constructors end in Decode, which reads the output size from the header, decodes the codes
 * behind it into a new block and hands that block to TakeSamples.
 */
#include "engine/platform/SoundC.h"

#include "engine/platform/ByteReader.h"
#include "engine/platform/CmpDecoder.h"
#include "engine/platform/UniHandle.h"

#include <algorithm>

namespace
{
// Every code byte holds two samples of two bytes each.
constexpr uint64_t kOutputBytesPerCodeByte = 4;
} // namespace

SoundC::SoundC(int32_t number, ResourceManager* manager)
    : VSound(kResourceCompressedSound, number, manager)
{
    Decode();
}

SoundC::SoundC(int32_t number, UniHandle* stored) : VSound(kResourceCompressedSound, number, stored)
{
    Decode();
}

void SoundC::Decode()
{
    const auto* stored = static_cast<const uint8_t*>(Resource::GetData());
    const uint32_t storedSize = GetSize();
    UniHandle* block = nullptr;
    if (stored && storedSize >= kCmpHeaderSize)
    {
        ByteReader header(stored, storedSize);
        header.Skip(kCmpDecodedSizeOffset);
        const uint32_t codeBytes = storedSize - kCmpHeaderSize;
        // A header claiming more than the codes can give would only allocate silence.
        const auto wanted = static_cast<uint32_t>(
            std::min<uint64_t>(header.Read32() & ~1u, codeBytes * kOutputBytesPerCodeByte));
        // The size is even, so no 16-bit sample is cut: with 10 code bytes a claim of 101 becomes
        // 40 and a claim of 31 becomes 30.
        block = wanted > 0 ? new UniHandle(wanted) : nullptr;
        auto* out = block ? static_cast<uint8_t*>(block->Lock()) : nullptr;
        if (out)
        {
            DecodeCmpCodes(stored + kCmpHeaderSize, codeBytes, out, wanted);
            block->Unlock();
        }
    }
    // Reached with a null block when nothing could be decoded.
    TakeSamples(k16BitMono, kCmpSampleRate, block);
}
