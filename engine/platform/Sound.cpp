/*
 * Decodes a stored WAVE file into a block that holds just its samples. Both constructors run
 * Decode, which has ReadWave check the headers and point at the samples inside the stored bytes,
 * then copies them into a new block and passes it with the format and rate to TakeSamples. Mono
 * and stereo at 8 or 16 bits are accepted; other combinations give kNoSound and no block.
 */
#include "engine/platform/Sound.h"

#include "engine/platform/ByteReader.h"
#include "engine/platform/UniHandle.h"

#include <cstring>

namespace
{
constexpr std::size_t kTagSize = 4;
constexpr std::size_t kFormatRecordSize = 16;

bool TagIs(const uint8_t* at, const char* tag)
{
    return std::memcmp(at, tag, kTagSize) == 0;
}

struct Chunk
{
    const uint8_t* body = nullptr;
    uint32_t size = 0;
};

// The first chunk with the tag among those inside the RIFF form; a chunk that claims more than
// the file holds is cut to what there is.
Chunk FindChunk(const uint8_t* bytes, std::size_t size, const char* tag)
{
    ByteReader reader(bytes, size);
    // A chunk starts with a tag and a 32-bit length, so fewer than 8 remaining bytes cannot hold
    // another.
    while (reader.Remaining() >= 2 * kTagSize)
    {
        const uint8_t* name = reader.Here();
        reader.Skip(kTagSize);
        const uint32_t claimed = reader.Read32();
        // A chunk claiming 5000 bytes with 3000 left is taken as 3000, which also keeps the Skip
        // below within the data.
        const uint32_t held =
            claimed <= reader.Remaining() ? claimed : static_cast<uint32_t>(reader.Remaining());
        if (TagIs(name, tag))
            return {reader.Here(), held};
        reader.Skip(held);
        // Chunk bodies of odd length are padded to a whole word.
        if ((held & 1u) != 0 && reader.Remaining() > 0)
            reader.Skip(1);
    }
    return {};
}

int32_t FormatOf(uint16_t channels, uint16_t bits)
{
    if (channels == 1 && bits == 8)
        return VSound::k8BitMono;
    if (channels == 2 && bits == 8)
        return VSound::k8BitStereo;
    if (channels == 1 && bits == 16)
        return VSound::k16BitMono;
    if (channels == 2 && bits == 16)
        return VSound::k16BitStereo;
    return VSound::kNoSound;
}
} // namespace

Sound::Sound(int32_t number, ResourceManager* manager) : VSound(kResourceSound, number, manager)
{
    Decode();
}

Sound::Sound(int32_t number, UniHandle* stored) : VSound(kResourceSound, number, stored)
{
    Decode();
}

void Sound::Decode()
{
    // The qualified name reads the stored bytes directly, whatever override of GetData a subclass
    // has.
    const auto* stored = static_cast<const uint8_t*>(Resource::GetData());
    const WaveContents wave = stored ? ReadWave(stored, GetSize()) : WaveContents{};
    UniHandle* block = nullptr;
    if (wave.format != kNoSound && wave.sampleBytes > 0)
        if ((block = new UniHandle(wave.sampleBytes)))
            if (void* to = block->Lock())
            {
                std::memcpy(to, wave.samples, wave.sampleBytes);
                block->Unlock();
            }
    TakeSamples(wave.format, wave.rate, block);
}

Sound::WaveContents Sound::ReadWave(const uint8_t* bytes, std::size_t size)
{
    WaveContents wave;
    // The form's header is 12 bytes: "RIFF", a length that is not checked here, and "WAVE". The
    // chunks follow it.
    if (size < 3 * kTagSize || !TagIs(bytes, "RIFF") || !TagIs(bytes + 2 * kTagSize, "WAVE"))
        return wave;
    const uint8_t* chunks = bytes + 3 * kTagSize;
    const std::size_t chunkBytes = size - 3 * kTagSize;
    const Chunk formatChunk = FindChunk(chunks, chunkBytes, "fmt ");
    const Chunk dataChunk = FindChunk(chunks, chunkBytes, "data");
    // A format chunk that was not found has size 0 and fails the same test as one that is too
    // short.
    if (formatChunk.size < kFormatRecordSize || !dataChunk.body)
        return wave;
    ByteReader record(formatChunk.body, kFormatRecordSize);
    record.Skip(2); // the format tag
    const uint16_t channels = record.Read16();
    const uint32_t storedRate = record.Read32();
    record.Skip(6); // average bytes a second, block alignment
    const uint16_t bits = record.Read16();
    wave.format = FormatOf(channels, bits);
    if (wave.format == kNoSound)
        return wave;
    // A frame is one sample for each channel. In 16-bit stereo it is 2 * 16 / 8 = 4 bytes, so a
    // data chunk of 1003 bytes is cut to 1000 and no partial frame remains.
    const uint32_t frameBytes = channels * bits / 8u;
    wave.rate = SnapRate(storedRate);
    wave.samples = dataChunk.body;
    wave.sampleBytes = dataChunk.size - dataChunk.size % frameBytes;
    return wave;
}

// Rates are rounded down to 44100, 22050 or 11025, except that those below 11025 are raised to it:
// 48000 gives 44100, 32000 gives 22050 and 8000 gives 11025.
int32_t Sound::SnapRate(uint32_t storedRate)
{
    if (storedRate < 22050)
        return 11025;
    return storedRate < 44100 ? 22050 : 44100;
}
