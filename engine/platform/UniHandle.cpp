#include "engine/platform/UniHandle.h"

#include "engine/platform/CountedAllocator.h"

#include <cstdlib>
#include <cstring>

namespace
{
void Purge(int32_t target)
{
    if (ResourcePurger purger = GetResourcePurger())
        purger(target);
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
    std::free(block);
    block = nullptr;
    CountBytes(-static_cast<int64_t>(size));
    size = 0;
}

bool UniHandle::Resize(uint32_t newSize)
{
    Purge(-1);
    UnlockFully();
    if (newSize == 0)
    {
        FreeBlock();
        return true;
    }
    CountBytes(-static_cast<int64_t>(size));
    if (!block)
    {
        block = std::calloc(1, newSize);
        if (!block)
        {
            Purge(0);
            block = std::calloc(1, newSize);
        }
        if (!block)
        {
            size = 0;
            return false;
        }
    }
    else
    {
        void* moved = std::realloc(block, newSize);
        if (!moved)
        {
            CountBytes(size);
            return false;
        }
        block = moved;
        if (newSize > size)
            std::memset(static_cast<char*>(block) + size, 0, newSize - size);
    }
    size = newSize;
    CountBytes(size);
    return true;
}
