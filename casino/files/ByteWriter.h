#pragma once

#include <cstddef>
#include <cstdint>

// The writing side of ByteReader: numbers stored little-endian, field by field, into a block of
// fixed size, never past its end: a write that does not fit stores nothing, nor does any after
// it.
class ByteWriter
{
public:
    ByteWriter(uint8_t* data, std::size_t size) : data(data), size(size) {}

    void Write8(uint8_t value) { WriteNumber(value, 1); }
    void Write16(uint16_t value) { WriteNumber(value, 2); }
    void Write32(uint32_t value) { WriteNumber(value, 4); }
    void WriteBytes(const void* bytes, std::size_t count);
    // Zeroes the next `count` bytes: the gaps of a record are written, never left as they were.
    void Zero(std::size_t count);

private:
    void WriteNumber(uint32_t value, int width);
    bool Fits(std::size_t count);

    uint8_t* data;
    std::size_t size;
    std::size_t position = 0;
};
