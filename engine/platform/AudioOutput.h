#pragma once

#include <cstddef>
#include <cstdint>

// The PCM layout a sound output is opened for. 8-bit samples are unsigned, 16-bit ones signed
// and little-endian; stereo frames hold left, then right.
struct AudioFormat
{
    int32_t rate = 0;
    int32_t channels = 0;
    int32_t bits = 0;

    int32_t FrameBytes() const { return channels * bits / 8; }
    bool operator==(const AudioFormat&) const = default;
};

// Gives an output its samples when it asks for them, which may be on a thread of its own.
class AudioSource
{
public:
    virtual ~AudioSource() = default;
    // Fills all `bytes` of `out` (a whole number of frames).
    virtual void Fill(uint8_t* out, std::size_t bytes) = 0;
};

// An open sound output, pulling from its source until it is deleted; once the destructor returns
// the source is never asked again.
class AudioOutput
{
public:
    virtual ~AudioOutput() = default;
};
