#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class ResourceManager;

// One lip-sync entry as a rail cycle queues it: the speech sound, the cel shown once it ends,
// and the mouth cels with the ticks each is shown for.
struct kelSyncEntry
{
    static constexpr uint16_t kNone = 0xFFFF;

    struct Pair
    {
        uint16_t cel; // kNone: the rest cel
        uint16_t ticks;
    };

    uint16_t sound = kNone;
    uint16_t restCel = kNone; // kNone: the rest cel stays as it is
    std::vector<Pair> pairs;
};

// A SYNC resource read in place from its little-endian 16-bit words: the entry count, then the
// entries one after another, each a sound, a rest cel, a pair count n and n (cel, ticks) pairs.
class kelSyncData
{
public:
    kelSyncData(uint8_t* data, size_t size) : data(data), size(data ? size : 0) {}

    // The first word; 0 when the data cannot hold it.
    int32_t EntryCount() const;
    // Where entry `index` begins, when it lies below the count and it and every entry before it
    // lie whole inside the data; null otherwise.
    uint8_t* Entry(int32_t index) const;

    // Of an entry that Entry found.
    static uint16_t Sound(const uint8_t* entry) { return Word(entry, 0); }
    static void RefuseSound(uint8_t* entry);
    static kelSyncEntry Copy(const uint8_t* entry);

private:
    static constexpr size_t kEntryHeaderSize = 6;
    static constexpr size_t kPairSize = 4;

    static uint16_t Word(const uint8_t* at, size_t index)
    {
        return static_cast<uint16_t>(at[2 * index] | (at[2 * index + 1] << 8));
    }

    uint8_t* data;
    size_t size;
};

// The entry count of SYNC resource `number` (the default manager's when `manager` is null);
// 0 when it has no data.
int32_t GetSyncEntryCount(int32_t number, ResourceManager* manager = nullptr);
