#pragma once

#include "engine/platform/SoundHost.h"
#include "engine/platform/VSounder.h"
#include "engine/platform/WaveOutput.h"
#include "outside/sound/SoundLibraryApi.h"

#include <array>
#include <cstdint>
#include <vector>

class kelSong;

// The one object through which the game makes noise. It plays through the sound library, which
// mixes the sixteen channels and streams one song, or, when the library cannot be loaded or the
// setting "UseWaveOut" asks for it, through plain wave output: one sound at a time, a sound with
// priority ending whatever plays and one without it never interrupting one that has it, and no
// songs. The library tells of a sample's end and of a played song buffer through platform
// messages, handled by the window procedure on the game thread.
class Sounder : public VSounder
{
public:
    static constexpr int32_t kSongBuffers = 8;
    static constexpr uint32_t kSongBufferSize = 65536;

    Sounder();
    ~Sounder() override;

    void EndSound(int32_t channel, int32_t stop) override;
    int32_t GetSoundPosition(int32_t playId) override;
    void StartSound(int32_t channel, int32_t* playId) override;

    // Once a frame and before every resource load.
    void Service();

    // Plays the song (taken over) in place of the current one; null stops the music.
    void StartSong(kelSong* song);
    void StopSong();
    // Refills a played song buffer and gives it back to the stream; a buffer of an earlier song
    // (another serial) is left alone.
    void NextSongBuffer(SosStreamBuffer* buffer, uint32_t serial);
    // -1 picks one of the game's songs at random, 0 stops the music.
    void PlaySong(int32_t number);
    bool IsSongPlaying() const { return song != nullptr; }

    bool UsesWaveOutput() const { return useWaveOutput; }
    bool IsDriverAcquired() const { return driverAcquired != 0; }

private:
    struct SongBuffer
    {
        SosStreamBuffer record{};
        std::vector<uint8_t> data;
    };

    void StartOnWaveOutput(int32_t channel);
    void StartOnLibrary(int32_t channel);
    void PlayOnWaveOutput(VSound& sound);
    bool PriorityPlaying() const;
    bool AcquireDriver();
    void ReleaseIdleDriver();
    uint32_t InitSoundDriver(uint32_t device);
    void UnInitSoundDriver();
    // Reads the song from the read position into the buffer; false at the song's end.
    bool FillSongBuffer(SongBuffer& buffer);
    uint32_t SongEnd() const;

    WaveOutput waveOutput;
    SoundHost host;
    int32_t accepting = 1;
    bool useWaveOutput = true;
    bool libraryLoaded = false;
    bool driverActive = false;
    uint32_t formatFlags[2] = {kSos16Bit, kSosStereo};
    uint32_t driver = 0;
    int32_t driverAcquired = 0;
    uint32_t lastActivity = 0;
    kelSong* song = nullptr;
    uint32_t readPosition = 0;
    uint32_t stream = 0;
    uint32_t songSerial = 0; // 16 bits, one more for every song started
    std::array<SongBuffer, kSongBuffers> songBuffers;
};
