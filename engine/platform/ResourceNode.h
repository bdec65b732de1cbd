#pragma once

#include "engine/platform/Object.h"

#include <cstdint>

class Resource;

// One entry of a manager's cache: the resource, owned, and how many holders have it.
class ResourceNode : public Object
{
public:
    explicit ResourceNode(Resource* resource) : resource(resource) {}
    ~ResourceNode() override;

    Resource* GetResource() const { return resource; }
    int32_t GetLockCount() const { return lockCount; }
    void Lock() { ++lockCount; }
    // Never below 0.
    void Unlock();

private:
    Resource* resource;
    int32_t lockCount = 0;
};
