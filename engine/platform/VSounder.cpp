/*
 * Assigns sound effects to channel slots, finds them again by play id or sample handle, and works
 * out when they end. PlaySound gets the sound from its manager, fills a free slot and leaves the
 * actual start to the derived class's StartSound. The hold on the sound then belongs to the slot
 * until ClearChannel gives it back.
 */
#include "engine/platform/VSounder.h"

#include "engine/kel/kelHost.h"
#include "engine/platform/ResourceManager.h"
#include "engine/platform/VApplication.h"
#include "engine/platform/VIniFile.h"
#include "engine/platform/VSound.h"

#include <algorithm>
#include <strings.h>

namespace
{
constexpr int32_t kSettingSize = 16;
// A sound's length in ticks is rounded up by a quarter second, so that it is never cut short.
constexpr int64_t kTailTicks = 15;
constexpr int64_t kTicksPerSecond = 60;
} // namespace

VSounder::VSounder()
{
    char sound[kSettingSize] = "On";
    if (VIniFile* settings = TheApplication ? TheApplication->GetSettings() : nullptr)
        settings->GetString("Sound", "On", sound, kSettingSize);
    enabled = strcasecmp(sound, "On") == 0 ? 1 : 0;
}

int32_t VSounder::PlaySound(int32_t number, ResourceManager* manager, int32_t loopCount,
                            int32_t* playId, int32_t spare, int32_t position, int32_t priority)
{
    if (!enabled || number == 0)
        return 0;
    if (!manager)
        manager = TheApplication ? TheApplication->GetResourceManager() : nullptr;
    auto* sound = manager ? static_cast<VSound*>(manager->Get(kResourceSound, number)) : nullptr;
    if (!sound)
        return 0;
    // From here on the sound is held, so each exit that puts it in no slot must release it.
    if (sound->GetFormat() == VSound::kNoSound)
    {
        sound->Release();
        return 0;
    }
    sound->priority = priority;
    int32_t channel = 0;
    while (channel < kChannels && channels[channel])
        ++channel;
    if (channel == kChannels)
    {
        sound->Release();
        return 0;
    }
    sound->spare = spare;
    sound->position = position;
    sound->loopCount = loopCount;
    // StartSound is given only the channel number, so the slot and the sound's fields have to be
    // filled before the call.
    channels[channel] = sound;
    StartSound(channel, playId);
    // A slot that no longer holds the sound means it did not start. Its hold may already be given
    // back, so the sound is not touched again.
    if (channels[channel] != sound)
        return 0;
    return sound->endTick - static_cast<int32_t>(kelLiveTick());
}

void VSounder::EndSoundByPlayId(int32_t playId, int32_t stop)
{
    for (int32_t channel = 0; channel < kChannels; ++channel)
        if (channels[channel] && playIds[channel] == playId)
            return EndSound(channel, stop);
}

void VSounder::EndSoundBySampleHandle(int32_t sampleHandle, int32_t stop)
{
    for (int32_t channel = 0; channel < kChannels; ++channel)
        if (channels[channel] && sampleHandles[channel] == sampleHandle)
            return EndSound(channel, stop);
}

int32_t VSounder::IsFirstChannelPlaying()
{
    return channels[0] && !HasEnded(channels[0]->endTick) ? 1 : 0;
}

void VSounder::ClearChannel(int32_t channel)
{
    VSound* sound = channels[channel];
    channels[channel] = nullptr;
    sampleHandles[channel] = 0;
    playIds[channel] = 0;
    // Every channel took a lock of its own, even on a sound that another channel plays too.
    if (sound)
        sound->Release();
}

int32_t VSounder::EndTickOf(const VSound& sound)
{
    if (sound.loopCount == kEndless)
        return kEndless;
    const int64_t rate = sound.GetRate() > 0 ? sound.GetRate() : 1;
    // The tail is added to each repeat: 22050 frames at 22050 a second last 60 + 15 = 75 ticks,
    // and a loop count of 2 gives 3 * 75 = 225.
    const int64_t length = kTailTicks + sound.GetSampleCount() * kTicksPerSecond / rate;
    return static_cast<int32_t>(kelLiveTick() +
                                static_cast<uint32_t>((std::max(sound.loopCount, 0) + 1) * length));
}

bool VSounder::HasEnded(int32_t endTick)
{
    // The signed difference keeps the comparison right when the tick count wraps. At tick 100 an
    // end tick of 160 gives -60, so the sound still runs.
    return endTick != kEndless &&
           static_cast<int32_t>(kelLiveTick() - static_cast<uint32_t>(endTick)) >= 0;
}
