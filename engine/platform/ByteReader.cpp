/*
 * Both ways of moving forward compare with the bytes left first, and a failure also moves the
 * position to the end.
 */
#include "engine/platform/ByteReader.h"

void ByteReader::Skip(std::size_t count)
{
    if (count > Remaining())
    {
        ok = false;
        position = size;
        return;
    }
    position += count;
}

uint32_t ByteReader::ReadNumber(int width)
{
    if (static_cast<std::size_t>(width) > Remaining())
    {
        ok = false;
        position = size;
        return 0;
    }
    uint32_t value = 0;
    for (int i = 0; i < width; ++i)
    {
        // The most significant byte comes first: little-endian 34 12 gives 0x1234.
        const int byte = swapped ? i : width - 1 - i;
        value = value << 8 | data[position + byte];
    }
    position += width;
    return value;
}
