#include "engine/platform/UniHandle.h"

#include "engine/platform/CountedAllocator.h"

#include <algorithm>
#include <cstring>

namespace
{
void Purge(int32_t target)
{
    if (ResourcePurger purger = GetResourcePurger())
        purger(target);
}

void* ZeroedBlock(uint32_t size)
{
    void* block = GetSystemMemory().allocate(size);
    if (block)
        std::memset(block, 0, size);
    return block;
}

// Only a first block is worth a full purge: a failed resize keeps the old block, which still
// serves.
void* FirstBlock(uint32_t size)
{
    if (void* block = ZeroedBlock(size))
        return block;
    Purge(kPurgeEverything);
    return ZeroedBlock(size);
}

// The block moves: its bytes are copied and the added ones are zero. The old block is freed
// only once the new one exists, so a failure leaves it as it was.
void* MovedBlock(void* old, uint32_t oldSize, uint32_t newSize)
{
    void* block = ZeroedBlock(newSize);
    if (!block)
        return nullptr;
    std::memcpy(block, old, std::min(oldSize, newSize));
    GetSystemMemory().free(old);
    return block;
}
} // namespace

UniHandle::UniHandle(uint32_t initialSize)
{
    Resize(initialSize);
}

UniHandle::~UniHandle()
{
    UnlockFully();
    FreeBlock();
}

void* UniHandle::Lock()
{
    if (!block)
        return nullptr;
    if (++lockCount == 1)
        lockedPointer = block;
    return lockedPointer;
}

void UniHandle::Unlock()
{
    if (lockCount == 1)
        lockedPointer = nullptr;
    if (lockCount > 0)
        --lockCount;
}

void UniHandle::UnlockFully()
{
    lockCount = 0;
    lockedPointer = nullptr;
}

void UniHandle::FreeBlock()
{
    if (!block)
        return;
    GetSystemMemory().free(block);
    block = nullptr;
    CountBytes(-static_cast<int64_t>(size));
    size = 0;
}

bool UniHandle::Resize(uint32_t newSize)
{
    Purge(kPurgeToBudget);
    UnlockFully();
    if (newSize == 0)
    {
        FreeBlock();
        return true;
    }
    CountBytes(-static_cast<int64_t>(size));
    void* resized = block ? MovedBlock(block, size, newSize) : FirstBlock(newSize);
    if (!resized)
    {
        CountBytes(size);
        return false;
    }
    block = resized;
    size = newSize;
    CountBytes(size);
    return true;
}
