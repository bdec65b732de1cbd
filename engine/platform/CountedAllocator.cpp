/*
 * Hands out blocks that start kHeaderSize bytes into the memory really obtained, so they must come
 * back through CountedDelete, which steps back to the header for the size. The counters, the
 * purger and the memory functions are shared without a lock, so calls must not overlap between
 * threads. A block is released by the free function set at that moment, so the functions must fit
 * the blocks still live when they are replaced.
 */
#include "engine/platform/CountedAllocator.h"

#include "engine/platform/SystemMessageBox.h"

#include <cstdlib>
#include <cstring>

namespace
{
// The header keeps the requested size; it is a whole max_align_t so the block after it stays
// aligned for any type.
constexpr std::size_t kHeaderSize = alignof(std::max_align_t) > sizeof(std::size_t)
                                        ? alignof(std::max_align_t)
                                        : sizeof(std::size_t);

ResourcePurger resourcePurger = nullptr;
AllocatorCounters counters{};
SystemMemory systemMemory = DefaultSystemMemory();

void* AllocateBlock(std::size_t size)
{
    // Adding the header to a size this large would wrap round to a tiny request that could
    // succeed.
    if (size > SIZE_MAX - kHeaderSize)
        return nullptr;
    return systemMemory.allocate(size + kHeaderSize);
}
} // namespace

const SystemMemory& DefaultSystemMemory()
{
    static const SystemMemory memory{std::malloc, std::free};
    return memory;
}

void SetSystemMemory(const SystemMemory& memory)
{
    systemMemory = memory;
}

const SystemMemory& GetSystemMemory()
{
    return systemMemory;
}

void SetResourcePurger(ResourcePurger purger)
{
    resourcePurger = purger;
}

ResourcePurger GetResourcePurger()
{
    return resourcePurger;
}

const AllocatorCounters& GetAllocatorCounters()
{
    return counters;
}

void CountBytes(int64_t delta)
{
    counters.bytesInUse += delta;
    if (counters.bytesInUse > counters.peakBytesInUse)
        counters.peakBytesInUse = counters.bytesInUse;
}

void ResetPeakBytesInUse()
{
    counters.peakBytesInUse = counters.bytesInUse;
}

void* CountedNew(std::size_t size)
{
    if (resourcePurger)
        resourcePurger(kPurgeToBudget);
    void* block = AllocateBlock(size);
    if (!block && resourcePurger)
    {
        resourcePurger(kPurgeEverything);
        block = AllocateBlock(size);
    }
    if (!block)
    {
        SystemMessageBox("Out Of Memory!", "Dravo Error", MB_OK | MB_TASKMODAL);
        return nullptr;
    }
    // The size kept and counted is the requested one without the header, so CountedDelete takes
    // off exactly what was added.
    std::memcpy(block, &size, sizeof size);
    CountBytes(static_cast<int64_t>(size));
    ++counters.liveBlocks;
    return static_cast<char*>(block) + kHeaderSize;
}

void CountedDelete(void* pointer)
{
    if (!pointer)
        return;
    char* block = static_cast<char*>(pointer) - kHeaderSize;
    std::size_t size;
    std::memcpy(&size, block, sizeof size);
    // A falling count cannot raise the peak, so CountBytes is not needed.
    counters.bytesInUse -= static_cast<int64_t>(size);
    --counters.liveBlocks;
    systemMemory.free(block);
}
