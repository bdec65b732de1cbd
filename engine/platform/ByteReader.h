#pragma once

#include <cstddef>
#include <cstdint>

// Reads numbers field by field from a block of outside bytes, never past its end. Numbers are
// little-endian, or byte-swapped when asked. A read that does not fit gives 0 and leaves the
// reader failed, so a parser can read a whole record and test once.
class ByteReader
{
public:
    ByteReader(const uint8_t* data, std::size_t size, bool swapped = false)
        : data(data), size(size), swapped(swapped)
    {
    }

    uint8_t Read8() { return static_cast<uint8_t>(ReadNumber(1)); }
    uint16_t Read16() { return static_cast<uint16_t>(ReadNumber(2)); }
    uint32_t Read32() { return ReadNumber(4); }
    // Passes over `count` bytes; fails when fewer remain.
    void Skip(std::size_t count);

    bool Ok() const { return ok; }
    std::size_t Position() const { return position; }
    std::size_t Remaining() const { return size - position; }
    const uint8_t* Here() const { return data + position; }

private:
    uint32_t ReadNumber(int width);

    const uint8_t* data;
    std::size_t size;
    std::size_t position = 0;
    bool swapped;
    bool ok = true;
};
