/*
 * Reads lip-sync entries in place from a resource's bytes. Entries vary in length, so Entry
 * reaches one by stepping over those before it, and the pointer it returns is what RefuseSound and
 * Copy work on. GetSyncEntryCount holds a resource just long enough to read its count.
 */
#include "engine/kel/kelSyncData.h"

#include "engine/platform/Resource.h"
#include "engine/platform/ResourceManager.h"
#include "engine/platform/VApplication.h"

namespace
{
constexpr size_t kCountSize = 2;
} // namespace

int32_t kelSyncData::EntryCount() const
{
    return size >= kCountSize ? Word(data, 0) : 0;
}

uint8_t* kelSyncData::Entry(int32_t index) const
{
    if (index < 0 || index >= EntryCount())
        return nullptr;
    size_t at = kCountSize;
    for (int32_t i = 0;; ++i)
    {
        // The subtraction cannot wrap: `at` grows only by lengths already checked against the
        // bytes left.
        if (size - at < kEntryHeaderSize)
            return nullptr;
        // An entry with 2 pairs takes 6 + 4 * 2 = 14 bytes. The count comes from the header, so
        // the header is checked first.
        const size_t length = kEntryHeaderSize + kPairSize * Word(data + at, 2);
        if (size - at < length)
            return nullptr;
        if (i == index)
            return data + at;
        at += length;
    }
}

// The loaded resource itself is changed, so that a refused sound is reported once a load.
void kelSyncData::RefuseSound(uint8_t* entry)
{
    entry[0] = kelSyncEntry::kNone & 0xFF;
    entry[1] = kelSyncEntry::kNone >> 8;
}

kelSyncEntry kelSyncData::Copy(const uint8_t* entry)
{
    kelSyncEntry copy;
    copy.sound = Word(entry, 0);
    copy.restCel = Word(entry, 1);
    const uint16_t pairs = Word(entry, 2);
    copy.pairs.reserve(pairs);
    for (size_t p = 0; p < pairs; ++p)
        copy.pairs.push_back({Word(entry, 3 + 2 * p), Word(entry, 4 + 2 * p)});
    return copy;
}

int32_t GetSyncEntryCount(int32_t number, ResourceManager* manager)
{
    if (!manager)
        manager = TheApplication ? TheApplication->GetResourceManager() : nullptr;
    Resource* resource = manager ? manager->Get(kResourceLipSync, number) : nullptr;
    if (!resource)
        return 0;
    const int32_t count =
        kelSyncData(static_cast<uint8_t*>(resource->GetData()), resource->GetSize()).EntryCount();
    manager->Release(resource);
    return count;
}
