/*
 * Starts, tracks and ends sounds on numbered channels and streams one looping song from a file.
 * The constructor settles once whether the library or plain wave output is used, and useWaveOutput
 * steers the later calls. A started sound gets a play id and an end tick, and Service, called
 * regularly, notices wave sounds that are over or passes on the library's messages. The library's
 * driver is held only while needed: AcquireDriver takes it before a sound or song starts, and
 * ReleaseIdleDriver gives it back. A song moves through a ring of buffers that StartSong fills
 * first and NextSongBuffer refills as they are played.
 */
#include "engine/platform/Sounder.h"

#include "engine/kel/kelGame.h"
#include "engine/kel/kelHost.h"
#include "engine/kel/kelSong.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/platform/Random.h"
#include "engine/platform/SoundLibrary.h"
#include "engine/platform/StartupFacts.h"
#include "engine/platform/VApplication.h"
#include "engine/platform/VIniFile.h"
#include "engine/platform/VSound.h"
#include "engine/platform/Window.h"

#include <algorithm>
#include <cstdio>

namespace
{
constexpr int32_t kAllChannels = -1;
constexpr int32_t kStopMusic = 0;
constexpr int32_t kRandomSong = -1;
constexpr int32_t kSongs[] = {3503, 3504, 3505, 3508, 3509, 3510, 3506, 3513, 3512, 3511, 3500};
// The bytes a position value counts in: a quarter tick of 22050 samples a second.
constexpr int64_t kPositionScale = 15;
constexpr int64_t kPositionRate = 22050;
constexpr int32_t kNoPosition = -2;

constexpr uint32_t kWaveDevice = 1;
constexpr uint32_t kDirectDevice = 4;
constexpr uint32_t kNoDevice = 0xFFFF;
constexpr uint32_t kDriverValues[4] = {240, 64, 1024, 3};
constexpr uint32_t kCapabilityError = 0x1C0000;
constexpr uint32_t kDriverError = 1;
constexpr uint32_t kFullVolume = 0x7FFF;
constexpr uint32_t kUnsigned8Bit = 0x8000;
constexpr uint32_t kDefaultPosition = 0x8000;
// The driver is given back once nothing has played for five seconds.
constexpr int32_t kIdleTicks = 300;

constexpr uint32_t kSongBits = 8;
constexpr uint32_t kSongChannels = 1;
constexpr uint32_t kSongRate = 0x5622;
constexpr uint32_t kSongValue = 0x8000;
// Both volumes carry the same 16-bit value in each half; the one used with speech is less than
// half the other, so that voices stay audible over the music.
constexpr uint32_t kSpeechSongVolume = 0x2FFF2FFF;
constexpr uint32_t kSongVolume = 0x6FFF6FFF;
constexpr int32_t kCreditsRoom = 9006;

// The entries are null until the library is loaded, so calls through here belong on paths where
// loading has succeeded. A current song implies that, since StartSong refuses songs on wave
// output.
const SoundLibraryEntries& Sos()
{
    return SoundLibrary();
}

// Reports a library error; true when there was one.
bool Failed(uint32_t error)
{
    if (error != 0)
        ReportSoundError(error);
    return error != 0;
}

// Reads 0 when there is no application or no settings yet, the same as a key that is not set.
int32_t Setting(const char* key)
{
    VIniFile* settings = TheApplication ? TheApplication->GetSettings() : nullptr;
    return settings ? settings->GetInt(key, 0) : 0;
}
} // namespace

Sounder::Sounder()
{
    // Replaces the 16-bit stereo defaults before InitSoundDriver tests the flags against what the
    // hardware offers.
    if (SoundSampleBits == 8 || IsWin32s)
    {
        formatFlags[0] = kSos8Bit;
        formatFlags[1] = kSosMono;
    }
    // Wave output serves unless the library loads and its driver starts.
    if (IsWin32s || Setting("UseWaveOut") != 0 || LoadSoundLibrary() != 0)
        return;
    libraryLoaded = true;
    const uint32_t device = Setting("UseDirectSound") != 0 ? kDirectDevice : kWaveDevice;
    // A driver that cannot start leaves the library unusable: wave output serves instead.
    if (Failed(InitSoundDriver(device)))
    {
        FreeSoundLibrary();
        libraryLoaded = false;
        return;
    }
    useWaveOutput = false;
    // Starting the driver also acquired it. It is let go at once, and the first sound or song
    // acquires it again.
    Failed(Sos().sosDIGIReleaseDriver(driver, 0));
    driverAcquired = 0;
}

Sounder::~Sounder()
{
    // Cleared first, so that a StartSound arriving during the teardown only clears its channel.
    // Sounds and song end next, because ending them still calls into the driver that
    // UnInitSoundDriver shuts down.
    accepting = 0;
    EndSound(kAllChannels, 1);
    StopSong();
    if (!libraryLoaded)
        return;
    // This library ends without its device: acquiring it only to let go would open the output.
    UnInitSoundDriver();
    FreeSoundLibrary();
}

// Returns 0 on success, and also when the driver already runs or no device is asked for. The
// driver counts as active and acquired only after the last step has succeeded.
uint32_t Sounder::InitSoundDriver(uint32_t device)
{
    if (driverActive || device == kNoDevice)
        return 0;
    SosHardware hardware{};
    Sos().sosDIGIDetectInit(device, 0);
    const uint32_t detected = Sos().sosDIGIDetectFindFirst(&hardware);
    Sos().sosDIGIDetectUnInit();
    if (detected != 0)
        return kDriverError;
    Sos().sosDIGIInitSystem(0, 0);
    Sos().sosTIMERInitSystem(0);
    hardware.device = device;
    const uint32_t wanted = formatFlags[0] | formatFlags[1] | kSosStreams;
    // Every wanted flag must be offered, not just one of them. The error returned carries the
    // capabilities found, added to the base code.
    if ((hardware.capabilities & wanted) != wanted)
        return hardware.capabilities + kCapabilityError;
    SosDriverRecord record{wanted, host.Get(), host.Get(), {}};
    std::copy(std::begin(kDriverValues), std::end(kDriverValues), record.values);
    if (const uint32_t error = Sos().sosDIGIInitDriver(&hardware, &record, &driver))
        return error;
    Sos().sosDIGISetActiveWindow(driver, host.Get());
    driverActive = true;
    driverAcquired = 1;
    return 0;
}

// Undoes InitSoundDriver in reverse order: samples and window first, then the driver, the timer
// system and the digital system.
void Sounder::UnInitSoundDriver()
{
    if (!driverActive)
        return;
    driverActive = false;
    Sos().sosDIGIStopAllSamples(driver);
    Sos().sosDIGISetActiveWindow(driver, nullptr);
    Failed(Sos().sosDIGIUnInitDriver(driver) != 0 ? kDriverError : 0);
    Sos().sosTIMERUnInitSystem();
    Sos().sosDIGIUnInitSystem();
}

// Can be called before every start, since it does nothing while the driver is held. After a
// failure the flag stays 0, so the next start tries again.
bool Sounder::AcquireDriver()
{
    if (driverAcquired)
        return true;
    if (Failed(Sos().sosDIGIAcquireDriver(driver)))
        return false;
    driverAcquired = 1;
    return true;
}

// The caller has already put the sound into channels[channel], and the index must be a valid
// channel because it is not checked here. When the sound is refused or fails to start, the channel
// is cleared.
void Sounder::StartSound(int32_t channel, int32_t* playId)
{
    if (!accepting || !channels[channel])
        return ClearChannel(channel);
    if (useWaveOutput)
        StartOnWaveOutput(channel);
    else
        StartOnLibrary(channel);
    // Both start paths may have cleared the channel, so playId is written only if the sound is
    // still there.
    if (channels[channel] && playId)
        *playId = playIds[channel];
}

void Sounder::StartOnWaveOutput(int32_t channel)
{
    VSound* sound = channels[channel];
    // One device plays one sound: a sound with priority ends whatever plays, and one without
    // never interrupts one that has it.
    if (!sound->priority && PriorityPlaying())
        return ClearChannel(channel);
    // The new sound keeps its channel while every other one is ended.
    channels[channel] = nullptr;
    EndSound(kAllChannels, 1);
    channels[channel] = sound;
    PlayOnWaveOutput(*sound);
    playIds[channel] = TakePlayId();
    sound->endTick = EndTickOf(*sound);
}

// A new sound already sits in its channel when this is asked, but the question only arises for one
// without priority, so it cannot find itself.
bool Sounder::PriorityPlaying() const
{
    return std::any_of(std::begin(channels), std::end(channels),
                       [](const VSound* sound) { return sound && sound->priority; });
}

// A failure is only printed. The caller still assigns a play id and an end tick, so the sound
// keeps its channel until that tick has passed.
void Sounder::PlayOnWaveOutput(VSound& sound)
{
    const auto* samples = static_cast<const uint8_t*>(sound.GetData());
    if (!samples)
    {
        DebugPrint("No Samples.\n");
        return;
    }
    const AudioFormat format{sound.GetRate(), sound.GetChannels(), sound.GetBits()};
    if (!waveOutput.Open(format, samples, sound.GetSampleBytes(), sound.loopCount))
        DebugPrint("waveOutOpen error.\n");
}

void Sounder::StartOnLibrary(int32_t channel)
{
    VSound* sound = channels[channel];
    if (!AcquireDriver())
        return ClearChannel(channel);
    auto* samples = static_cast<uint8_t*>(sound->GetData());
    if (!samples)
    {
        DebugPrint("No Samples.\n");
        return ClearChannel(channel);
    }
    // Starts as null because success is judged by this pointer and not by a return value.
    void* prepared = nullptr;
    Sos().sosPrepare32Memory(samples, sound->GetSampleBytes(), &prepared);
    if (!prepared)
    {
        ReportSoundError(kDriverError);
        return ClearChannel(channel);
    }
    const auto bits = static_cast<uint32_t>(sound->GetBits());
    // The sample starts at full volume. A position of -1 means none was chosen and selects the
    // default; other values are passed on as they are.
    const SosStartSample start{static_cast<const uint8_t*>(prepared),
                               sound->GetSampleBytes(),
                               sound->loopCount,
                               static_cast<uint32_t>(sound->GetRate()),
                               bits,
                               static_cast<uint32_t>(sound->GetChannels()),
                               kFullVolume,
                               kFullVolume,
                               bits == 8 ? kUnsigned8Bit : 0,
                               sound->position == -1 ? kDefaultPosition
                                                     : static_cast<uint32_t>(sound->position)};
    uint32_t handle = 0;
    if (Failed(Sos().sosDIGIStartSample(driver, &start, &handle)))
    {
        // No handle exists for this sample, so EndSound could not find the prepared memory later;
        // it has to be given back here.
        Sos().sosUnPrepare32Memory(prepared);
        return ClearChannel(channel);
    }
    sampleHandles[channel] = static_cast<int32_t>(handle);
    playIds[channel] = TakePlayId();
    sound->endTick = EndTickOf(*sound);
}

// With kAllChannels every channel is ended with stop set, whatever the caller passed. With stop 0
// a library sample is released without being told to stop; wave output ignores the flag and
// closes.
void Sounder::EndSound(int32_t channel, int32_t stop)
{
    DebugPrint("EndSound %d\n", channel);
    if (channel == kAllChannels)
    {
        for (int32_t each = 0; each < kChannels; ++each)
            EndSound(each, 1);
        return;
    }
    if (channel < 0 || channel >= kChannels || !channels[channel])
        return;
    if (useWaveOutput)
        waveOutput.Close();
    else
    {
        // The prepared pointer was not kept when the sound started, so it is asked back from the
        // library by the sample's handle.
        const auto handle = static_cast<uint32_t>(sampleHandles[channel]);
        Sos().sosUnPrepare32Memory(Sos().sosDIGIGetSamplePointer(driver, handle));
        if (stop)
            Sos().sosDIGIStopSample(driver, handle);
    }
    ClearChannel(channel);
    // Restarts the idle time that ReleaseIdleDriver measures.
    lastActivity = kelNow();
}

// Gives -1 when no channel holds this play id or its wave sound has ended, and kNoPosition while
// the sound is held but no bytes have been processed.
int32_t Sounder::GetSoundPosition(int32_t playId)
{
    for (int32_t channel = 0; channel < kChannels; ++channel)
    {
        if (!channels[channel] || playIds[channel] != playId)
            continue;
        if (useWaveOutput && HasEnded(channels[channel]->endTick))
            return -1;
        const int64_t bytes = useWaveOutput
                                  ? static_cast<int64_t>(waveOutput.BytesProcessed())
                                  : Sos().sosDIGIGetBytesProcessed(
                                        driver, static_cast<uint32_t>(sampleHandles[channel]));
        // The product is formed in 64 bits, so long sounds do not overflow it. 44100 bytes give
        // 44100 * 15 / 22050 = 30, and 1 to 1469 bytes give 0, which still differs from
        // kNoPosition.
        return bytes > 0 ? static_cast<int32_t>(bytes * kPositionScale / kPositionRate)
                         : kNoPosition;
    }
    return -1;
}

void Sounder::Service()
{
    if (useWaveOutput)
    {
        // Wave output is polled here: a position of -1 for an occupied channel means that its end
        // tick has passed.
        for (int32_t channel = 0; channel < kChannels; ++channel)
            if (channels[channel] && GetSoundPosition(playIds[channel]) == -1)
                EndSound(channel, 1);
        return;
    }
    Sos().sosDIGIUserService(driver);
    PlatformMessage message;
    Window* window = TheApplication ? TheApplication->GetWindow() : nullptr;
    // At most one sound message is handled per call; further ones wait for the next call.
    if (window && HasPlatform() && Platform().PollSoundMessage(message))
        window->HandleMessage(message);
    ReleaseIdleDriver();
}

void Sounder::ReleaseIdleDriver()
{
    // Subtracting before the signed cast keeps the idle time right when the tick counter wraps:
    // from 0xFFFFFFF0 to 0x10 is 32 ticks. At exactly 300 ticks the driver is still kept.
    const bool inUse = std::any_of(std::begin(channels), std::end(channels),
                                   [](const VSound* sound) { return sound != nullptr; });
    if (inUse || !driverAcquired || song || IsWin32s ||
        static_cast<int32_t>(kelNow() - lastActivity) <= kIdleTicks)
        return;
    Failed(Sos().sosDIGIReleaseDriver(driver, 0));
    driverAcquired = 0;
}

// Owns newSong from the call on and deletes it on every path that does not make it current. The
// old song is deleted first, so newSong must not be the song already playing.
void Sounder::StartSong(kelSong* newSong)
{
    StopSong();
    // Wave output streams no songs, and a song found nowhere is none.
    if (useWaveOutput || !newSong || !newSong->GetStreamFile() || newSong->GetStreamSize() == 0 ||
        !AcquireDriver())
    {
        delete newSong;
        return;
    }
    const bool speech =
        TheGame && TheGame->SpeechOn() && TheGame->GetCurrentRoomNumber() != kCreditsRoom;
    SosStreamRecord record{host.Get(),
                           kSongBits,
                           kSongChannels,
                           kSongRate,
                           {kSongValue, kSongValue},
                           speech ? kSpeechSongVolume : kSongVolume};
    if (Failed(Sos().sosDIGIStreamAcquire(driver, &record, &stream)))
    {
        delete newSong;
        return;
    }
    song = newSong;
    // Wraps from 65535 to 0. Each buffer record carries this number, which lets NextSongBuffer
    // recognise notices from an earlier song.
    songSerial = (songSerial + 1) & 0xFFFF;
    readPosition = song->GetStreamOffset();
    // All buffers are filled and queued before the stream starts. A song of 100000 bytes gives one
    // buffer of 65536 and one of 34464; the remaining ones stay empty and are not queued.
    for (SongBuffer& buffer : songBuffers)
    {
        buffer.data.assign(kSongBufferSize, 0);
        buffer.record = {buffer.data.data(), 0, kSongBufferSize, songSerial};
        FillSongBuffer(buffer);
        if (buffer.record.size == 0)
            continue;
        void* prepared = nullptr;
        Sos().sosPrepare32Memory(buffer.data.data(), buffer.record.size, &prepared);
        Failed(Sos().sosDIGIStreamPrepareBuffer(driver, stream, &buffer.record));
        Failed(Sos().sosDIGIStreamAddBuffer(driver, stream, &buffer.record));
    }
    Failed(Sos().sosDIGIStreamStart(driver, stream));
}

// File position just past the song's last byte; needs a current song.
uint32_t Sounder::SongEnd() const
{
    return song->GetStreamOffset() + song->GetStreamSize();
}

bool Sounder::FillSongBuffer(SongBuffer& buffer)
{
    const uint32_t end = SongEnd();
    // The comparison comes before the subtraction because both values are unsigned and a read
    // position beyond the end would wrap to a huge size.
    const uint32_t wanted = std::min(kSongBufferSize, end > readPosition ? end - readPosition : 0);
    std::FILE* file = song->GetStreamFile();
    size_t read = 0;
    if (wanted > 0 && std::fseek(file, static_cast<long>(readPosition), SEEK_SET) == 0)
        read = std::fread(buffer.data.data(), 1, wanted, file);
    buffer.record.size = static_cast<uint32_t>(read);
    readPosition += static_cast<uint32_t>(read);
    // True only for a full buffer with more of the song to come. A short or failed read therefore
    // counts as the end as well, and so does a song that ends exactly with the buffer.
    return read == kSongBufferSize && readPosition < end;
}

void Sounder::NextSongBuffer(SosStreamBuffer* played, uint32_t serial)
{
    // A late notice for a buffer of a song already stopped names nothing of the current one.
    auto buffer = std::find_if(songBuffers.begin(), songBuffers.end(),
                               [played](const SongBuffer& each) { return &each.record == played; });
    if (!song || buffer == songBuffers.end() || serial != songSerial)
        return;
    if (!FillSongBuffer(*buffer))
    {
        // The rewind follows the fill, so the tail just read is still queued below, and the next
        // played buffer continues with the song's first bytes. This repeats the song until
        // StopSong.
        readPosition = song->GetStreamOffset();
        DebugPrint("Starting next song loop.\n");
    }
    // The buffer was prepared in StartSong and only needs queuing again.
    Failed(Sos().sosDIGIStreamAddBuffer(driver, stream, &buffer->record));
}

void Sounder::StopSong()
{
    if (!song)
        return;
    Sos().sosDIGIStreamStop(driver, stream);
    Sos().sosDIGIStreamRelease(driver, stream);
    // The stream was fed straight from these vectors, so their memory is freed only after the
    // stream has been stopped and each buffer unprepared.
    for (SongBuffer& buffer : songBuffers)
    {
        Sos().sosDIGIStreamUnPrepareBuffer(driver, stream, &buffer.record);
        Sos().sosUnPrepare32Memory(buffer.data.data());
        buffer.data = {};
        buffer.record = {};
    }
    delete song;
    // IsSongPlaying and the idle check go by this pointer, and NextSongBuffer ignores notices
    // while it is null.
    song = nullptr;
}

void Sounder::PlaySong(int32_t number)
{
    // The random pick replaces the number before the stop test. The list holds no 0, so a random
    // choice cannot stop the music.
    if (number == kRandomSong)
        number = kSongs[RandomBelow(static_cast<uint32_t>(std::size(kSongs)))];
    if (number == kStopMusic)
        StopSong();
    else
        StartSong(new kelSong(number));
}
