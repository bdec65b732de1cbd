/*
 * Turns playing samples and a queued song into output frames. The game fills voices through Start
 * and the song queue through StreamAdd; the output's thread calls Fill, which adds them up frame
 * by frame and posts a notice for each voice or buffer that runs out. One mutex guards the voices,
 * the stream and changes of the posting host. The output pointers are outside it, so opening and
 * closing belong on the game's side alone. Notices go out with the mutex held, so the host's post
 * must not call back into a method that locks it.
 */
#include "outside/sound/Mixer.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr uint32_t kHandleMask = 0xFFFF; // handles travel in 16 bits
constexpr uint32_t kUnsigned8Bit = 0x8000;
constexpr int32_t kFullVolume = 0x7FFF;
constexpr int32_t kVolumeShift = 15;
constexpr uint64_t kOne = 1u << 16;
constexpr std::size_t kOutputFrameBytes = 4;

int32_t Sample(const uint8_t* at, bool eightBit)
{
    // Unsigned bytes are centred on 128: 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
    if (eightBit)
        return (at[0] - 128) << 8;
    // Put together byte by byte, low byte first, so the data needs no alignment; the cast brings
    // back the sign.
    return static_cast<int16_t>(at[0] | at[1] << 8);
}

int32_t Volume(uint32_t value)
{
    // Only the low 16 bits count, which lets StreamReset pass its packed volume as it is. Anything
    // above 0x7FFF becomes 0x7FFF.
    return std::min<int32_t>(static_cast<int32_t>(value & 0xFFFF), kFullVolume);
}

void Put(uint8_t* out, int32_t value)
{
    // Voices are summed without limit before this point: two at 30000 make 60000, which is clipped
    // to 32767 instead of wrapping to a negative value.
    const auto sample = static_cast<uint16_t>(std::clamp(value, -32768, 32767));
    out[0] = static_cast<uint8_t>(sample);
    out[1] = static_cast<uint8_t>(sample >> 8);
}
} // namespace

void Mixer::SetHost(SosHost* newHost)
{
    std::lock_guard lock(mutex);
    host = newHost;
}

uint32_t Mixer::OpenOutput()
{
    if (output)
        return kSosNoError;
    if (!host || !host->openAudio)
        return kSosNoDevice;
    output = host->openAudio(
        host->context, kRate,
        [](void* mixer, uint8_t* out, std::size_t bytes)
        { static_cast<Mixer*>(mixer)->Fill(out, bytes); },
        this);
    // CloseOutput must go to this host, since SetHost may change the other one meanwhile.
    outputHost = host;
    return output ? kSosNoError : kSosNoDevice;
}

// Not under the lock: closing waits for a fill that may be running.
void Mixer::CloseOutput()
{
    if (output && outputHost->closeAudio)
        outputHost->closeAudio(outputHost->context, output);
    output = nullptr;
    outputHost = nullptr;
}

uint32_t Mixer::NextHandle()
{
    // Handles come round again only after 65535 others, so that a late notification of an
    // ended sample never names a newer one.
    for (;;)
    {
        // After 65535 comes 1, never 0, which marks a free voice. A handle still in use by a long
        // loop is passed over. The caller must hold the lock.
        lastHandle = (lastHandle & kHandleMask) == kHandleMask ? 1 : lastHandle + 1;
        if (!Find(lastHandle))
            return lastHandle;
    }
}

Mixer::Voice* Mixer::Find(uint32_t handle)
{
    // The test for 0 keeps a caller's zero handle from matching a free voice.
    for (Voice& voice : voices)
        if (handle != 0 && voice.handle == handle)
            return &voice;
    return nullptr;
}

uint32_t Mixer::Start(const SosStartSample& sample, uint32_t* handle)
{
    const bool eightBit = sample.bits == 8;
    const uint32_t frameBytes = sample.channels * sample.bits / 8;
    // The length test ensures at least one whole frame; with none, the wrapping loop in MixVoice
    // could never finish.
    if (!sample.samples || (sample.bits != 8 && sample.bits != 16) ||
        (sample.channels != 1 && sample.channels != 2) || sample.rate == 0 ||
        sample.length < frameBytes)
        return kSosBadParameter;
    std::lock_guard lock(mutex);
    Voice* voice = nullptr;
    for (Voice& each : voices)
        if (each.handle == 0)
        {
            voice = &each;
            break;
        }
    if (!voice)
        return kSosNoChannel;
    *voice = Voice{};
    voice->samples = sample.samples;
    voice->frames = sample.length / frameBytes;
    voice->frameBytes = frameBytes;
    voice->eightBit = eightBit || (sample.flags & kUnsigned8Bit) != 0;
    voice->stereo = sample.channels == 2;
    // Source frames for each output frame, in 1/65536: 11025 gives 32768, half a frame, and 44100
    // gives 131072, two frames.
    voice->step = static_cast<uint64_t>(sample.rate) * kOne / kRate;
    // A count of 0 plays once and 2 plays three times; any negative count plays until stopped.
    voice->playsLeft = sample.loopCount < 0 ? -1 : sample.loopCount + 1;
    voice->left = Volume(sample.leftVolume);
    voice->right = Volume(sample.rightVolume);
    voice->handle = NextHandle();
    *handle = voice->handle;
    return kSosNoError;
}

uint32_t Mixer::Stop(uint32_t handle)
{
    std::lock_guard lock(mutex);
    Voice* voice = Find(handle);
    if (!voice)
        return kSosBadParameter;
    *voice = Voice{};
    return kSosNoError;
}

void Mixer::StopAll()
{
    std::lock_guard lock(mutex);
    for (Voice& voice : voices)
        voice = Voice{};
}

const void* Mixer::SamplePointer(uint32_t handle)
{
    std::lock_guard lock(mutex);
    const Voice* voice = Find(handle);
    return voice ? voice->samples : nullptr;
}

uint32_t Mixer::BytesProcessed(uint32_t handle)
{
    std::lock_guard lock(mutex);
    const Voice* voice = Find(handle);
    // Counts on through the loops and is cut to 32 bits, so it wraps after 4 GiB.
    return voice ? static_cast<uint32_t>(voice->processed) : 0;
}

void Mixer::StreamReset(uint32_t volume)
{
    std::lock_guard lock(mutex);
    stream.clear();
    streamPosition = 0;
    streaming = false;
    streamLeft = Volume(volume >> 16);
    streamRight = Volume(volume);
}

void Mixer::StreamAdd(SosStreamBuffer* buffer)
{
    std::lock_guard lock(mutex);
    stream.push_back(buffer);
}

void Mixer::StreamRun(bool running)
{
    std::lock_guard lock(mutex);
    streaming = running;
    if (!running)
    {
        stream.clear();
        streamPosition = 0;
    }
}

void Mixer::Fill(uint8_t* out, std::size_t bytes)
{
    std::lock_guard lock(mutex);
    // Only whole four-byte frames are written; up to three bytes left over at the end stay
    // untouched.
    for (std::size_t at = 0; at + kOutputFrameBytes <= bytes; at += kOutputFrameBytes)
    {
        int32_t left = 0;
        int32_t right = 0;
        MixFrame(left, right);
        Put(out + at, left);
        Put(out + at + 2, right);
    }
}

void Mixer::MixFrame(int32_t& left, int32_t& right)
{
    for (Voice& voice : voices)
        if (voice.handle != 0)
            MixVoice(voice, left, right);
    // While the stream is stopped its queue is left alone, so buffers added early wait for the
    // start.
    if (streaming)
        MixStream(left, right);
}

void Mixer::MixVoice(Voice& voice, int32_t& left, int32_t& right)
{
    // Takes the source frame at the whole part of the position, without blending neighbours: slow
    // samples repeat frames and fast ones skip some.
    const uint8_t* frame = voice.samples + (voice.position >> 16) * voice.frameBytes;
    const int32_t first = Sample(frame, voice.eightBit);
    const int32_t second =
        voice.stereo ? Sample(frame + voice.frameBytes / 2, voice.eightBit) : first;
    // The product is formed before the shift; even -32768 times 0x7FFF fits in 32 bits.
    left += first * voice.left >> kVolumeShift;
    right += second * voice.right >> kVolumeShift;
    const uint64_t before = voice.position >> 16;
    voice.position += voice.step;
    // Counts source bytes, not output: a sample at half the output rate adds a frame on every
    // second call.
    voice.processed += ((voice.position >> 16) - before) * voice.frameBytes;
    // Subtracting the length, not resetting to 0, keeps the fraction, so loops stay in time. One
    // step can pass a very short sample more than once, and each pass counts as a play.
    while ((voice.position >> 16) >= voice.frames)
    {
        voice.position -= static_cast<uint64_t>(voice.frames) << 16;
        if (voice.playsLeft > 0 && --voice.playsLeft == 0)
        {
            // The notice needs the handle, so it goes out before the voice is cleared. The return
            // is needed too: a cleared voice has 0 frames and would keep this loop running
            // forever.
            Post(kSosSampleEvent, (voice.handle << 16) | kSosSampleDone);
            voice = Voice{};
            return;
        }
    }
}

void Mixer::MixStream(int32_t& left, int32_t& right)
{
    // Checked before a byte is read, so the next buffer follows without a gap and a buffer of size
    // 0 is passed at once. When the queue runs dry the song falls silent but stays running, and
    // goes on once a buffer is added.
    while (!stream.empty() && streamPosition >= stream.front()->size)
    {
        SosStreamBuffer* played = stream.front();
        // Taken off the queue before the notice, since after it the host may fill the buffer anew.
        stream.pop_front();
        streamPosition = 0;
        Post(kSosBufferNeeded | (played->serial & kHandleMask) << 16,
             reinterpret_cast<uintptr_t>(played));
    }
    if (stream.empty())
        return;
    const int32_t sample = Sample(stream.front()->data + streamPosition++, true);
    left += sample * streamLeft >> kVolumeShift;
    right += sample * streamRight >> kVolumeShift;
}

// Reached only from Fill, under its lock, so the host cannot change between the test and the call.
// With no host set the notice is lost, not kept for later.
void Mixer::Post(uint32_t first, uintptr_t second)
{
    if (host && host->post)
        host->post(host->context, kSosMessage, first, second);
}
