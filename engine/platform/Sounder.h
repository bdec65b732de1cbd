#pragma once

#include "engine/platform/VSounder.h"
#include "engine/platform/WaveOutput.h"

#include <cstdint>

class kelSong;

// The one object through which the game makes noise. It plays through plain wave output: one
// sound at a time, a sound with priority ending whatever plays and a sound without it never
// interrupting one that has it; wave output plays no songs. The service step ends each sound once
// its end tick has passed.
class Sounder : public VSounder
{
public:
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
    // -1 picks one of the game's songs at random, 0 stops the music.
    void PlaySong(int32_t number);
    bool IsSongPlaying() const { return song != nullptr; }

private:
    void PlayOnWaveOutput(VSound& sound);
    bool PriorityPlaying() const;

    WaveOutput waveOutput;
    int32_t accepting = 1;
    kelSong* song = nullptr;
};
