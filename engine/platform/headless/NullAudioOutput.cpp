/*
 * Pulls sound by the headless clock: PullUntil turns the time since the opening into a frame count
 * and asks the source for those still missing. The destructor reports the closing unless Detach
 * came first.
 */
#include "engine/platform/headless/NullAudioOutput.h"

#include <utility>

namespace
{
constexpr uint64_t kMillisecondsPerSecond = 1000;
} // namespace

NullAudioOutput::NullAudioOutput(const AudioFormat& format, AudioSource& source, uint64_t openedAt,
                                 AudioCapture* capture,
                                 std::function<void(NullAudioOutput*)> onClose)
    : format(format), source(source), openedAt(openedAt), capture(capture),
      onClose(std::move(onClose))
{
}

NullAudioOutput::~NullAudioOutput()
{
    if (onClose)
        onClose(this);
}

void NullAudioOutput::PullUntil(uint64_t now)
{
    if (now <= openedAt || format.FrameBytes() <= 0)
        return;
    // Counted from the opening, so rounding never adds up: at 22050 a second, 10 ms make 220
    // frames and 20 ms make 441, so the second pull takes 221.
    const uint64_t due =
        (now - openedAt) * static_cast<uint64_t>(format.rate) / kMillisecondsPerSecond;
    if (due <= framesPulled)
        return;
    scratch.resize((due - framesPulled) * static_cast<uint64_t>(format.FrameBytes()));
    framesPulled = due;
    source.Fill(scratch.data(), scratch.size());
    if (capture)
        capture->bytes.insert(capture->bytes.end(), scratch.begin(), scratch.end());
}

void NullAudioOutput::Detach()
{
    onClose = nullptr;
    capture = nullptr;
}
