#pragma once

#include <cstddef>
#include <cstdint>

// The fuzzer's input, read a byte at a time; zeros once it runs out.
class FuzzBytes
{
public:
    FuzzBytes(const uint8_t* data, size_t size) : data(data), size(size) {}
    uint8_t Next() { return at < size ? data[at++] : 0; }
    bool Empty() const { return at >= size; }

private:
    const uint8_t* data;
    size_t size;
    size_t at = 0;
};
