#pragma once

// The sound library's interface, shared by the library and the game that loads it at run time.
// Every entry gives 0 or an error code that sosGetErrorString explains. The library mixes up to
// sixteen samples and one streamed song into the output its host opens for it, and tells the
// host, from its own thread, when a sample ends or a song buffer has been played.

#include <cstddef>
#include <cstdint>

extern "C"
{
    // Where the library posts its notifications and plays: the game's stand-in for a window.
    struct SosHost
    {
        void* context;
        // Called from the library's mixing thread.
        void (*post)(void* context, uint32_t message, uint32_t first, uintptr_t second);
        // An output pulling `fill` in 16-bit stereo at `rate`; null when none opens.
        void* (*openAudio)(void* context, int32_t rate,
                           void (*fill)(void* user, uint8_t* out, size_t bytes), void* user);
        void (*closeAudio)(void* context, void* output);
    };

    struct SosHardware
    {
        uint32_t device;
        uint32_t capabilities; // format flags the device can play
    };

    struct SosDriverRecord
    {
        uint32_t formatFlags;
        SosHost* window;
        SosHost* callbackWindow;
        uint32_t values[4];
    };

    struct SosStartSample
    {
        const uint8_t* samples;
        uint32_t length;   // bytes
        int32_t loopCount; // -1: until stopped; n: n + 1 plays
        uint32_t rate;
        uint32_t bits;
        uint32_t channels;
        uint32_t leftVolume;  // 0 to 0x7FFF
        uint32_t rightVolume; // 0 to 0x7FFF
        uint32_t flags;       // 0x8000 for unsigned 8-bit samples
        uint32_t position;
    };

    struct SosStreamRecord
    {
        SosHost* window;
        uint32_t bits;
        uint32_t channels;
        uint32_t rate;
        uint32_t values[2];
        uint32_t volume; // left in the high half, right in the low, 0 to 0x7FFF each
    };

    // One buffer of a streamed song, handed back in the buffer-needed notification.
    struct SosStreamBuffer
    {
        uint8_t* data;
        uint32_t size; // bytes to play, at most the buffer's capacity
        uint32_t capacity;
        // Echoed in the high word of the buffer-needed notice, so that a notice still on its
        // way when the song changes is known for a stale one.
        uint32_t serial;
    };
}

// The notification message and its two kinds.
inline constexpr uint32_t kSosMessage = 0xA000;
// First parameter: a song buffer has been played (low word), its serial (high word); second:
// its SosStreamBuffer.
inline constexpr uint32_t kSosBufferNeeded = 0xA000;
// First parameter: a sample ended; second: its handle in the high word, 0x4000 in the low.
inline constexpr uint32_t kSosSampleEvent = 0xA003;
inline constexpr uint32_t kSosSampleDone = 0x4000;

// Format flags of the driver record and of the hardware's capabilities.
inline constexpr uint32_t kSos8Bit = 1;
inline constexpr uint32_t kSos16Bit = 2;
inline constexpr uint32_t kSosMono = 4;
inline constexpr uint32_t kSosStereo = 8;
inline constexpr uint32_t kSosStreams = 32;

// Error codes.
inline constexpr uint32_t kSosNoError = 0;
inline constexpr uint32_t kSosBadDriver = 1;
inline constexpr uint32_t kSosNoChannel = 2;
inline constexpr uint32_t kSosNoDevice = 3;
inline constexpr uint32_t kSosBadParameter = 4;
inline constexpr uint32_t kSosNotAcquired = 5;

// The entries the game calls, by name.
#define TAVRIN_SOS_ENTRIES(X)                                                                      \
    X(sosDIGIInitSystem, uint32_t, (uint32_t, uint32_t))                                           \
    X(sosDIGIUnInitSystem, uint32_t, ())                                                           \
    X(sosDIGIInitDriver, uint32_t, (SosHardware*, SosDriverRecord*, uint32_t*))                    \
    X(sosDIGIUnInitDriver, uint32_t, (uint32_t))                                                   \
    X(sosTIMERInitSystem, uint32_t, (uint32_t))                                                    \
    X(sosTIMERUnInitSystem, uint32_t, ())                                                          \
    X(sosDIGIUserService, uint32_t, (uint32_t))                                                    \
    X(sosDIGISetActiveWindow, uint32_t, (uint32_t, SosHost*))                                      \
    X(sosGetErrorString, const char*, (uint32_t))                                                  \
    X(sosDIGIDetectInit, uint32_t, (uint32_t, uint32_t))                                           \
    X(sosDIGIDetectUnInit, uint32_t, ())                                                           \
    X(sosDIGIDetectFindFirst, uint32_t, (SosHardware*))                                            \
    X(sosDIGIAcquireDriver, uint32_t, (uint32_t))                                                  \
    X(sosDIGIReleaseDriver, uint32_t, (uint32_t, uint32_t))                                        \
    X(sosDIGIStreamAcquire, uint32_t, (uint32_t, SosStreamRecord*, uint32_t*))                     \
    X(sosDIGIStreamRelease, uint32_t, (uint32_t, uint32_t))                                        \
    X(sosDIGIStreamPrepareBuffer, uint32_t, (uint32_t, uint32_t, SosStreamBuffer*))                \
    X(sosDIGIStreamUnPrepareBuffer, uint32_t, (uint32_t, uint32_t, SosStreamBuffer*))              \
    X(sosDIGIStreamAddBuffer, uint32_t, (uint32_t, uint32_t, SosStreamBuffer*))                    \
    X(sosDIGIStreamStart, uint32_t, (uint32_t, uint32_t))                                          \
    X(sosDIGIStreamStop, uint32_t, (uint32_t, uint32_t))                                           \
    X(sosDIGIGetBytesProcessed, uint32_t, (uint32_t, uint32_t))                                    \
    X(sosDIGIStartSample, uint32_t, (uint32_t, const SosStartSample*, uint32_t*))                  \
    X(sosDIGIStopSample, uint32_t, (uint32_t, uint32_t))                                           \
    X(sosDIGIStopAllSamples, uint32_t, (uint32_t))                                                 \
    X(sosPrepare32Memory, uint32_t, (void*, uint32_t, void**))                                     \
    X(sosUnPrepare32Memory, uint32_t, (void*))                                                     \
    X(sosDIGIGetSamplePointer, void*, (uint32_t, uint32_t))
