#pragma once

#include <cstddef>
#include <cstdint>

// The program's counted allocator. Every block carries a header with its requested size, so the
// program always knows how many bytes it holds; before each allocation the resource cache is
// purged down to the memory budget, and a failed allocation is retried once after a full purge.

// Frees cached resources until the bytes in use are at most `target` (-1: the memory budget,
// 0: every unlocked resource). Set by the application while it exists; none before and after.
using ResourcePurger = void (*)(int32_t target);
inline constexpr int32_t kPurgeToBudget = -1;
inline constexpr int32_t kPurgeEverything = 0;
void SetResourcePurger(ResourcePurger purger);
ResourcePurger GetResourcePurger();

// Null when the memory cannot be had even after the purge; the failure has then been reported
// with the "Out Of Memory!" system message box.
void* CountedNew(std::size_t size);
void CountedDelete(void* pointer);

struct AllocatorCounters
{
    int64_t bytesInUse;
    int64_t peakBytesInUse;
    int32_t liveBlocks;
};
const AllocatorCounters& GetAllocatorCounters();
// Movable blocks (UniHandle) are counted in the same total.
void CountBytes(int64_t delta);
// Each room's construction starts a new peak.
void ResetPeakBytesInUse();

// The memory the allocator asks for, replaceable so that tests can make allocations fail.
struct SystemMemory
{
    void* (*allocate)(std::size_t size);
    void (*free)(void* pointer);
};
void SetSystemMemory(const SystemMemory& memory);
// Movable blocks (UniHandle) come from the same memory.
const SystemMemory& GetSystemMemory();
const SystemMemory& DefaultSystemMemory();
