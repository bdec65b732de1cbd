#pragma once

#include "engine/kel/kelCycle.h"
#include "engine/kel/kelSyncData.h"

#include <array>
#include <cstdint>
#include <optional>

class kelSound;

// The cycler of a talking face: it speaks each queued lip-sync entry in turn, playing its sound
// and showing its mouth cels for their ticks (live timer ticks, 60 a second), then the rest cel.
// It ends, waking its caller, at the first update that finds nothing queued and nothing playing,
// so its owner queues entries before that frame.
class kelRailCycle : public kelCycle
{
public:
    explicit kelRailCycle(kelScript* caller = nullptr);

    void Update() override;

    // Queues entry `index` of SYNC resource `number`, found through the prop's resource manager;
    // nothing without such an entry, or before the cycle is on a prop.
    void QueueSync(int32_t number, int32_t index);
    void QueueRandomSync(int32_t number);
    // An entry of a loaded SYNC resource as kelSyncData finds it. A speech sound below 1000 is
    // refused in the resource itself and the entry runs silent. Entries past the ten the queue
    // holds are dropped.
    void QueueEntry(uint8_t* entry);
    // 1 while entries are queued, or while its sound still plays on the first channel.
    int32_t IsBusy();
    // Drops every entry, ends the sound of a player given with SetSound (never the game's) and
    // ends the cycle.
    void Stop();

    void SetRestCel(int32_t cel) { restCel = cel; }
    // The player to speak through; none means the game's first one.
    void SetSound(kelSound* sound) { speaker = sound; }
    int32_t GetCurrentCel() const { return currentCel; }

private:
    static constexpr int32_t kQueueSize = 10;

    void StartNext();
    // Moves through the current entry's pairs by the ticks gone by.
    void Walk();
    void EndEntry();
    void DropHead();
    void ShowCel(int32_t cel);
    int32_t PairCel(int32_t index) const;
    int32_t PairTicks(int32_t index) const;
    int32_t LastPair() const;
    // Its sound was started and the first channel still plays.
    bool SoundPlays() const;
    bool SoundRunsAt(uint32_t now) const;

    int32_t currentCel = 0;
    uint32_t pairStart = 0;
    std::array<std::optional<kelSyncEntry>, kQueueSize> queue;
    int32_t head = 0;
    int32_t tail = 0;
    int32_t queued = 0;
    // The head of the queue while it is spoken.
    const kelSyncEntry* current = nullptr;
    bool soundPlaying = false;
    int32_t restCel = 0;
    int32_t pairIndex = 0;
    kelSound* speaker = nullptr;
    // 0 while no sound was started for the current entry.
    uint32_t endTick = 0;
};
