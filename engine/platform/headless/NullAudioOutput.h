#pragma once

#include "engine/platform/AudioOutput.h"

#include <cstdint>
#include <functional>
#include <vector>

// What one sound output played: its format and every byte it pulled.
struct AudioCapture
{
    AudioFormat format;
    std::vector<uint8_t> bytes;
};

// A sound output without a device: it pulls its source as the headless clock moves, at the rate
// it was opened for, and keeps what it pulled when given a capture.
class NullAudioOutput : public AudioOutput
{
public:
    NullAudioOutput(const AudioFormat& format, AudioSource& source, uint64_t openedAt,
                    AudioCapture* capture, std::function<void(NullAudioOutput*)> onClose);
    ~NullAudioOutput() override;

    // Pulls the frames due between the opening and `now`, in milliseconds.
    void PullUntil(uint64_t now);
    // The back end is going: the output no longer tells it that it closes, nor keeps a capture.
    void Detach();

private:
    AudioFormat format;
    AudioSource& source;
    uint64_t openedAt;
    uint64_t framesPulled = 0;
    AudioCapture* capture;
    std::function<void(NullAudioOutput*)> onClose;
    std::vector<uint8_t> scratch;
};
