#pragma once

#include "engine/platform/Object.h"

#include <cstdint>

// Finds numbered resources in loose files and packages and keeps them cached with lock counts.
// Every manager enters itself in the application's list of managers, which the allocator's
// purge walks.
class ResourceManager : public Object
{
public:
    // No name: the default manager with every default package; a name: that package alone.
    explicit ResourceManager(const char* name);
    ~ResourceManager() override;

    // Frees unlocked resources while the bytes in use are above the limit.
    void Purge(int64_t limit);

    const char* GetName() const;
};
