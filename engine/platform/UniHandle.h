#pragma once

#include "engine/platform/Object.h"

#include <cstdint>

// A resizable memory block counted in the allocator's bytes in use; resources keep their data in
// one. Users lock it before touching its bytes; a resize unlocks it, since the block may move.
class UniHandle : public Object
{
public:
    explicit UniHandle(uint32_t size);
    ~UniHandle() override;

    // Null when there is no block.
    void* Lock();
    void Unlock();
    // False when the memory cannot be had; a new block then stays absent, an existing one keeps
    // its old size.
    bool Resize(uint32_t newSize);

    uint32_t GetSize() const { return size; }
    int32_t GetLockCount() const { return lockCount; }
    bool HasBlock() const { return block != nullptr; }

private:
    void UnlockFully();
    void FreeBlock();

    void* lockedPointer = nullptr;
    int32_t lockCount = 0;
    void* block = nullptr;
    uint32_t size = 0;
};
