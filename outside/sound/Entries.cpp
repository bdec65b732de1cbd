// The library's entries. There is one driver (handle 1) and one stream (handle 1); the driver is
// acquired while the host's output is open.

#include "outside/sound/Mixer.h"
#include "outside/sound/SoundLibraryApi.h"

// Declares each listed entry with C linkage and default visibility. The definitions below take
// both from these declarations, so the game can find them by their plain names at run time. A
// definition must keep the listed parameters exactly: with others it would be a separate C++
// overload, not the entry.
#define TAVRIN_SOS_DECLARE(name, result, parameters)                                               \
    extern "C" __attribute__((visibility("default"))) result name parameters;
TAVRIN_SOS_ENTRIES(TAVRIN_SOS_DECLARE)
#undef TAVRIN_SOS_DECLARE

namespace
{
constexpr uint32_t kDriver = 1;
constexpr uint32_t kStream = 1;
constexpr uint32_t kCapabilities = kSos8Bit | kSos16Bit | kSosMono | kSosStereo | kSosStreams;

Mixer& TheMixer()
{
    // Built on first use and shared by all entries, since there is just one driver.
    static Mixer mixer;
    return mixer;
}

// Set by sosDIGIInitDriver and cleared by sosDIGIUnInitDriver; while it is false even handle 1 is
// refused.
bool driverOpen = false;

uint32_t Check(uint32_t driver)
{
    return driverOpen && driver == kDriver ? kSosNoError : kSosBadDriver;
}

// For the stream entries that need an open output. A wrong handle is reported before a missing
// output, so kSosNotAcquired means that the handles were right.
uint32_t CheckStream(uint32_t driver, uint32_t stream)
{
    if (Check(driver) != kSosNoError || stream != kStream)
        return kSosBadDriver;
    return TheMixer().IsOutputOpen() ? kSosNoError : kSosNotAcquired;
}
} // namespace

// This entry and the next five have nothing to set up or undo: the driver starts in
// sosDIGIInitDriver and the output opens in sosDIGIAcquireDriver.
uint32_t sosDIGIInitSystem(uint32_t, uint32_t)
{
    return kSosNoError;
}
uint32_t sosDIGIUnInitSystem()
{
    return kSosNoError;
}
uint32_t sosTIMERInitSystem(uint32_t)
{
    return kSosNoError;
}
uint32_t sosTIMERUnInitSystem()
{
    return kSosNoError;
}
uint32_t sosDIGIDetectInit(uint32_t, uint32_t)
{
    return kSosNoError;
}
uint32_t sosDIGIDetectUnInit()
{
    return kSosNoError;
}

// Reports one device, number 0, with the flags that sosDIGIInitDriver later checks the wanted
// format against.
uint32_t sosDIGIDetectFindFirst(SosHardware* hardware)
{
    if (!hardware)
        return kSosBadParameter;
    hardware->device = 0;
    hardware->capabilities = kCapabilities;
    return kSosNoError;
}

uint32_t sosDIGIInitDriver(SosHardware* hardware, SosDriverRecord* record, uint32_t* driver)
{
    if (!hardware || !record || !driver || !record->window)
        return kSosBadParameter;
    // Every flag asked for must be among the hardware's: 8-bit mono, 1 | 4, passes against the
    // capabilities 47, while a flag of 16 would not. The capabilities are read from the caller's
    // struct, so it must be filled in first.
    if ((record->formatFlags & ~hardware->capabilities) != 0)
        return kSosNoDevice;
    // Only remembers the host; no sound can start until sosDIGIAcquireDriver opens its output.
    TheMixer().SetHost(record->window);
    driverOpen = true;
    *driver = kDriver;
    return kSosNoError;
}

uint32_t sosDIGIUnInitDriver(uint32_t driver)
{
    if (uint32_t error = Check(driver))
        return error;
    // Frees the voices without posting a sample-done notice for any of them.
    TheMixer().StopAll();
    TheMixer().CloseOutput();
    TheMixer().SetHost(nullptr);
    driverOpen = false;
    return kSosNoError;
}

uint32_t sosDIGIUserService(uint32_t driver)
{
    return Check(driver);
}

uint32_t sosDIGISetActiveWindow(uint32_t driver, SosHost* window)
{
    if (uint32_t error = Check(driver))
        return error;
    // Without a window the library stops posting; the output it opened stays with the old host.
    TheMixer().SetHost(window);
    return kSosNoError;
}

// The texts are string literals, so the caller must not free them.
const char* sosGetErrorString(uint32_t error)
{
    switch (error)
    {
        case kSosNoError:
            return "No error.";
        case kSosBadDriver:
            return "Invalid driver or stream handle.";
        case kSosNoChannel:
            return "No free channel.";
        case kSosNoDevice:
            return "No sound device.";
        case kSosBadParameter:
            return "Invalid parameter.";
        case kSosNotAcquired:
            return "Driver not acquired.";
        default:
            return "Unknown error.";
    }
}

uint32_t sosDIGIAcquireDriver(uint32_t driver)
{
    if (uint32_t error = Check(driver))
        return error;
    // Acquiring twice is harmless: an output already open is kept and the call succeeds.
    return TheMixer().OpenOutput();
}

uint32_t sosDIGIReleaseDriver(uint32_t driver, uint32_t)
{
    if (uint32_t error = Check(driver))
        return error;
    // Playing samples and queued song buffers are dropped, so nothing old sounds after the next
    // acquire. The driver handle and the host stay, and sosDIGIAcquireDriver can open the output
    // again.
    TheMixer().StopAll();
    TheMixer().StreamRun(false);
    TheMixer().CloseOutput();
    return kSosNoError;
}

uint32_t sosDIGIStreamAcquire(uint32_t driver, SosStreamRecord* record, uint32_t* stream)
{
    if (uint32_t error = Check(driver))
        return error;
    // The mixer takes one stream byte for each output frame and does not convert rates, so only
    // 8-bit mono at 22050 is accepted.
    if (!record || !stream || record->bits != 8 || record->channels != 1 ||
        record->rate != static_cast<uint32_t>(Mixer::kRate))
        return kSosBadParameter;
    // Empties the queue and leaves the stream stopped; acquiring again thus starts afresh under
    // the same handle.
    TheMixer().StreamReset(record->volume);
    *stream = kStream;
    return kSosNoError;
}

uint32_t sosDIGIStreamRelease(uint32_t driver, uint32_t stream)
{
    // The output need not be open, so a stream can still be released after the driver was.
    if (uint32_t error = Check(driver); error || stream != kStream)
        return kSosBadDriver;
    TheMixer().StreamRun(false);
    return kSosNoError;
}

uint32_t sosDIGIStreamPrepareBuffer(uint32_t driver, uint32_t stream, SosStreamBuffer* buffer)
{
    if (uint32_t error = CheckStream(driver, stream))
        return error;
    // Checks the buffer and changes nothing in it; sosDIGIStreamAddBuffer makes the same checks
    // again and does not depend on this call.
    return buffer && buffer->data && buffer->size <= buffer->capacity ? kSosNoError
                                                                      : kSosBadParameter;
}

uint32_t sosDIGIStreamUnPrepareBuffer(uint32_t driver, uint32_t stream, SosStreamBuffer* buffer)
{
    return Check(driver);
}

uint32_t sosDIGIStreamAddBuffer(uint32_t driver, uint32_t stream, SosStreamBuffer* buffer)
{
    if (uint32_t error = CheckStream(driver, stream))
        return error;
    if (!buffer || !buffer->data || buffer->size > buffer->capacity)
        return kSosBadParameter;
    // The queue keeps the pointer, not a copy: the buffer and its data must stay in place until
    // its notice is posted or the stream is stopped. Buffers may be added before the stream
    // starts.
    TheMixer().StreamAdd(buffer);
    return kSosNoError;
}

uint32_t sosDIGIStreamStart(uint32_t driver, uint32_t stream)
{
    if (uint32_t error = CheckStream(driver, stream))
        return error;
    TheMixer().StreamRun(true);
    return kSosNoError;
}

uint32_t sosDIGIStreamStop(uint32_t driver, uint32_t stream)
{
    if (uint32_t error = Check(driver); error || stream != kStream)
        return kSosBadDriver;
    // The buffers still queued are dropped without notices, so a later start needs them added
    // again.
    TheMixer().StreamRun(false);
    return kSosNoError;
}

uint32_t sosDIGIGetBytesProcessed(uint32_t driver, uint32_t sample)
{
    // The result is a byte count, not an error code; 0 also stands for a bad driver or a sample
    // that has ended.
    return Check(driver) == kSosNoError ? TheMixer().BytesProcessed(sample) : 0;
}

uint32_t sosDIGIStartSample(uint32_t driver, const SosStartSample* sample, uint32_t* handle)
{
    if (uint32_t error = Check(driver))
        return error;
    // Without an output nothing would pull the mixer, and the sample would hold its voice without
    // ever ending.
    if (!TheMixer().IsOutputOpen())
        return kSosNotAcquired;
    return sample && handle ? TheMixer().Start(*sample, handle) : kSosBadParameter;
}

uint32_t sosDIGIStopSample(uint32_t driver, uint32_t sample)
{
    if (uint32_t error = Check(driver))
        return error;
    // A sample that has played out is no longer known, so stopping it late gives kSosBadParameter.
    return TheMixer().Stop(sample);
}

uint32_t sosDIGIStopAllSamples(uint32_t driver)
{
    if (uint32_t error = Check(driver))
        return error;
    TheMixer().StopAll();
    return kSosNoError;
}

// Memory needs no preparing here: the prepared pointer is the memory itself.
uint32_t sosPrepare32Memory(void* memory, uint32_t, void** prepared)
{
    if (!prepared)
        return kSosBadParameter;
    *prepared = memory;
    return kSosNoError;
}

uint32_t sosUnPrepare32Memory(void*)
{
    return kSosNoError;
}

void* sosDIGIGetSamplePointer(uint32_t driver, uint32_t sample)
{
    if (Check(driver) != kSosNoError)
        return nullptr;
    // The mixer only reads samples; the cast is there because the entry's listed result is a plain
    // void*. Null when the sample has ended.
    return const_cast<void*>(TheMixer().SamplePointer(sample));
}
