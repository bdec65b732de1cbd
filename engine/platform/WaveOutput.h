#pragma once

#include "engine/platform/AudioOutput.h"

#include <atomic>
#include <cstdint>
#include <memory>

// Plain wave output: one device playing one sound at a time, straight from the sound's samples.
class WaveOutput : public AudioSource
{
public:
    ~WaveOutput() override { Close(); }

    // Plays the samples loopCount + 1 times, or until closed for -1; false when no device opens.
    // The samples must stay in place until Close.
    bool Open(const AudioFormat& format, const uint8_t* samples, uint32_t bytes, int32_t loopCount);
    void Close();
    bool IsOpen() const { return output != nullptr; }
    // Sample bytes handed to the device since Open.
    uint64_t BytesProcessed() const { return processed.load(); }

    void Fill(uint8_t* out, std::size_t bytes) override;

private:
    std::unique_ptr<AudioOutput> output;
    const uint8_t* samples = nullptr;
    uint32_t length = 0;
    uint32_t position = 0;
    int32_t playsLeft = 0; // -1: without end
    uint8_t silence = 0;
    std::atomic<uint64_t> processed{0};
};
