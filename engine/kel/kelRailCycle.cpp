/*
 * Speaks queued lip-sync entries one after another from a ring of copies, the head being `current`
 * while it runs. An entry queued while idle starts at once; otherwise Update walks the current one
 * and moves on when its pairs and sound are over. Cel changes follow the live tick, so a late
 * frame skips pairs instead of slowing the mouth.
 */
#include "engine/kel/kelRailCycle.h"

#include "engine/kel/kelHost.h"
#include "engine/kel/kelProp.h"
#include "engine/kel/kelSound.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/Random.h"
#include "engine/platform/Resource.h"
#include "engine/platform/ResourceManager.h"
#include "engine/platform/Sounder.h"

#include <algorithm>

namespace
{
// Speech sounds are numbered from 1000: an entry naming a lower one is queued silent.
constexpr uint16_t kFirstSpeechSound = 1000;
// An entry without pairs shows cel 0 for a tick.
constexpr int32_t kBarePairTicks = 1;
} // namespace

kelRailCycle::kelRailCycle(kelScript* callerScript) : kelCycle(callerScript) {}

void kelRailCycle::QueueSync(int32_t number, int32_t index)
{
    DebugPrint("Loading sync %d\n", number + index);
    ResourceManager* manager = client ? client->GetResourceManager() : nullptr;
    Resource* resource = manager ? manager->Get(kResourceLipSync, number) : nullptr;
    if (!resource)
        return;
    // The queue keeps its own copy of the entry, so the resource can be released straight
    // afterwards.
    QueueEntry(
        kelSyncData(static_cast<uint8_t*>(resource->GetData()), resource->GetSize()).Entry(index));
    manager->Release(resource);
}

void kelRailCycle::QueueRandomSync(int32_t number)
{
    ResourceManager* manager = client ? client->GetResourceManager() : nullptr;
    const uint32_t count = static_cast<uint32_t>(GetSyncEntryCount(number, manager));
    QueueSync(number, static_cast<int32_t>(RandomBelow(count)));
}

void kelRailCycle::QueueEntry(uint8_t* entry)
{
    if (!entry || !client)
        return;
    if (queued == kQueueSize)
    {
        DebugPrint("Sync queue full: entry dropped.\n");
        return;
    }
    // Asked before the count goes up, since IsBusy answers 1 as soon as anything is queued and the
    // entry would not start here.
    const bool busy = IsBusy();
    ++queued;
    const uint16_t sound = kelSyncData::Sound(entry);
    if (sound < kFirstSpeechSound)
    {
        DebugPrint("Bad Sound %d***\n", sound);
        // Must come before the copy below, so that the queued copy is silent too.
        kelSyncData::RefuseSound(entry);
    }
    queue[tail] = kelSyncData::Copy(entry);
    tail = (tail + 1) % kQueueSize;
    if (!busy)
        StartNext();
}

int32_t kelRailCycle::IsBusy()
{
    return queued >= 1 || SoundPlays() ? 1 : 0;
}

void kelRailCycle::Stop()
{
    if (!IsBusy())
        return;
    if (soundPlaying && speaker)
        speaker->Stop();
    while (queued > 0)
    {
        endTick = 0;
        ShowCel(restCel);
        DropHead();
    }
    soundPlaying = false;
    EndCycle();
}

void kelRailCycle::Update()
{
    if (current)
        Walk();
    else if (IsBusy())
        StartNext();
    // Asked again after the walk, so the cycle ends in the same update as its last entry. EndCycle
    // stays last because the prop may delete this cycler during it.
    if (!IsBusy())
        EndCycle();
}

void kelRailCycle::StartNext()
{
    if (queued == 0)
        return;
    endTick = 0;
    // The pointer stays good while the entry is spoken: slots do not move, and DropHead clears it
    // together with the slot.
    current = &*queue[head];
    // An entry without a rest cel of its own keeps the one set before it.
    if (current->restCel != kelSyncEntry::kNone)
        restCel = current->restCel;
    if (current->sound != kelSyncEntry::kNone)
    {
        kelSound* voice = speaker ? speaker : kelGameSound();
        const int32_t length = voice ? voice->Play(current->sound, -1, nullptr, -1) : 0;
        endTick = static_cast<uint32_t>(length) + kelLiveTick();
        soundPlaying = true;
    }
    pairIndex = 0;
    // One tick back, because Walk moves on only when more than the pair's ticks have passed: a
    // 4-tick pair started at tick 100 counts from 99 and gives way at 104, after exactly 4 ticks.
    pairStart = kelLiveTick() - 1;
    ShowCel(PairCel(0));
}

void kelRailCycle::Walk()
{
    const uint32_t now = kelLiveTick();
    const int32_t startIndex = pairIndex;
    int32_t ticks = PairTicks(pairIndex);
    while (static_cast<int32_t>(now - pairStart) > ticks)
    {
        if (++pairIndex <= LastPair())
        {
            // Advanced by the pair's length and not set to `now`, so lateness does not add up.
            // With pairs of 3 and 5 ticks counted from 99, tick 103 moves to the second pair,
            // counted from 102.
            pairStart += static_cast<uint32_t>(ticks);
            ticks = PairTicks(pairIndex);
            continue;
        }
        if (SoundRunsAt(now))
        {
            // The mouth rests while the rest of the sound plays out.
            ShowCel(restCel);
            soundPlaying = false;
            // Held at the last pair with pairStart unchanged, so the next update comes back to
            // this test until the sound's time is up.
            pairIndex = LastPair();
        }
        else
            EndEntry();
        return;
    }
    if (pairIndex != startIndex)
        ShowCel(PairCel(pairIndex));
}

// The next entry, when there is one, starts in the same frame: its first cel replaces the rest
// cel before anything is drawn.
void kelRailCycle::EndEntry()
{
    endTick = 0;
    ShowCel(restCel);
    DropHead();
    soundPlaying = false;
    if (queued > 0)
        StartNext();
}

void kelRailCycle::DropHead()
{
    --queued;
    queue[head].reset();
    head = (head + 1) % kQueueSize;
    current = nullptr;
}

void kelRailCycle::ShowCel(int32_t cel)
{
    currentCel = cel;
    client->SetCel(cel);
}

int32_t kelRailCycle::PairCel(int32_t index) const
{
    if (current->pairs.empty())
        return 0;
    const uint16_t cel = current->pairs[static_cast<size_t>(index)].cel;
    return cel == kelSyncEntry::kNone ? restCel : cel;
}

int32_t kelRailCycle::PairTicks(int32_t index) const
{
    return current->pairs.empty() ? kBarePairTicks
                                  : current->pairs[static_cast<size_t>(index)].ticks;
}

// An entry without pairs also gives 0, so it runs like an entry with a single pair.
int32_t kelRailCycle::LastPair() const
{
    return std::max<int32_t>(0, static_cast<int32_t>(current->pairs.size()) - 1);
}

bool kelRailCycle::SoundPlays() const
{
    Sounder* sounder = kelSounder();
    return soundPlaying && sounder && sounder->IsFirstChannelPlaying();
}

// The signed difference survives the tick counter's wrap: at 0xFFFFFFFE with an end at 5 it is -7,
// so the sound still runs.
bool kelRailCycle::SoundRunsAt(uint32_t now) const
{
    return endTick != 0 && static_cast<int32_t>(now - endTick) < 0;
}
