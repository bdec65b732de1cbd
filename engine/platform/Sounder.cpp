#include "engine/platform/Sounder.h"

#include "engine/kel/kelHost.h"
#include "engine/kel/kelSong.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/Random.h"
#include "engine/platform/VSound.h"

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
} // namespace

Sounder::Sounder() = default;

Sounder::~Sounder()
{
    accepting = 0;
    EndSound(kAllChannels, 1);
    StopSong();
}

void Sounder::StartSound(int32_t channel, int32_t* playId)
{
    VSound* sound = channels[channel];
    if (!accepting || !sound)
    {
        ClearChannel(channel);
        return;
    }
    // One device plays one sound: a sound with priority ends whatever plays, and one without
    // never interrupts one that has it.
    if (!sound->priority && PriorityPlaying())
    {
        ClearChannel(channel);
        return;
    }
    // The new sound keeps its channel while every other one is ended.
    channels[channel] = nullptr;
    EndSound(kAllChannels, 1);
    channels[channel] = sound;
    PlayOnWaveOutput(*sound);
    playIds[channel] = TakePlayId();
    if (playId)
        *playId = playIds[channel];
    sound->endTick = EndTickOf(*sound);
}

bool Sounder::PriorityPlaying() const
{
    for (VSound* sound : channels)
        if (sound && sound->priority)
            return true;
    return false;
}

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
    waveOutput.Close();
    ClearChannel(channel);
}

int32_t Sounder::GetSoundPosition(int32_t playId)
{
    for (int32_t channel = 0; channel < kChannels; ++channel)
    {
        if (!channels[channel] || playIds[channel] != playId)
            continue;
        if (HasEnded(channels[channel]->endTick))
            return -1;
        const auto bytes = static_cast<int64_t>(waveOutput.BytesProcessed());
        return bytes > 0 ? static_cast<int32_t>(bytes * kPositionScale / kPositionRate)
                         : kNoPosition;
    }
    return -1;
}

void Sounder::Service()
{
    for (int32_t channel = 0; channel < kChannels; ++channel)
        if (channels[channel] && GetSoundPosition(playIds[channel]) == -1)
            EndSound(channel, 1);
}

// Wave output streams no songs: the song is let go at once.
void Sounder::StartSong(kelSong* newSong)
{
    StopSong();
    delete newSong;
}

void Sounder::StopSong()
{
    delete song;
    song = nullptr;
}

void Sounder::PlaySong(int32_t number)
{
    if (number == kRandomSong)
        number = kSongs[RandomBelow(static_cast<int32_t>(std::size(kSongs)))];
    if (number == kStopMusic)
        StopSong();
    else
        StartSong(new kelSong(number));
}
