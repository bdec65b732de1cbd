/*
 * Feeds one block of samples to an audio device, repeating it as often as asked. Open resets the
 * play state before it opens the device, because Fill works from that state whenever it is called
 * for more bytes.
 */
#include "engine/platform/WaveOutput.h"

#include "engine/platform/PlatformBackend.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr uint8_t kSilence8Bit = 128;
constexpr int32_t kEndless = -1;
} // namespace

bool WaveOutput::Open(const AudioFormat& format, const uint8_t* newSamples, uint32_t bytes,
                      int32_t loopCount)
{
    Close();
    samples = newSamples;
    length = bytes;
    position = 0;
    playsLeft = loopCount == kEndless ? kEndless : std::max(loopCount, 0) + 1;
    silence = format.bits == 8 ? kSilence8Bit : 0;
    processed = 0;
    output = HasPlatform() ? Platform().OpenAudio(format, *this) : nullptr;
    return output != nullptr;
}

void WaveOutput::Close()
{
    output.reset();
}

void WaveOutput::Fill(uint8_t* out, std::size_t bytes)
{
    while (bytes > 0 && playsLeft != 0 && length > 0)
    {
        // A run stops at the end of the block, so one request can span several plays.
        const std::size_t run = std::min<std::size_t>(bytes, length - position);
        std::memcpy(out, samples + position, run);
        out += run;
        bytes -= run;
        position += static_cast<uint32_t>(run);
        processed += run;
        if (position == length)
        {
            position = 0;
            if (playsLeft > 0)
                --playsLeft;
        }
    }
    // Whatever the plays left unfilled becomes silence; after the last play that is the whole
    // buffer.
    std::memset(out, silence, bytes);
}
