/*
 * Counts live objects, numbers new ones starting from 1, and allocates them through the counted
 * allocator.
 */
#include "engine/platform/Object.h"

#include "engine/platform/CountedAllocator.h"

int32_t Object::liveObjects = 0;
uint32_t Object::lastSerialNumber = 0;

Object::Object() : serialNumber(++lastSerialNumber)
{
    ++liveObjects;
}

Object::~Object()
{
    serialNumber = 0;
    --liveObjects;
}

// Being noexcept makes the new-expression check for null and skip the constructor.
void* Object::operator new(std::size_t size) noexcept
{
    return CountedNew(size);
}

void Object::operator delete(void* pointer) noexcept
{
    CountedDelete(pointer);
}
