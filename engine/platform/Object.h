#pragma once

#include <cstddef>
#include <cstdint>

// Root of every class of the program. Objects are allocated through the counted allocator, so
// that the resource cache can give memory back before the program passes its memory budget.
class Object
{
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Null when memory runs out (reported by the allocator); the new-expression then yields null.
    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* pointer) noexcept;

    uint32_t GetSerialNumber() const { return serialNumber; }

    static int32_t LiveObjects() { return liveObjects; }
    static uint32_t LastSerialNumber() { return lastSerialNumber; }

private:
    uint32_t serialNumber;

    static int32_t liveObjects;
    static uint32_t lastSerialNumber;
};
