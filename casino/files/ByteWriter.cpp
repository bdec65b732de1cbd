/*
 * Stores numbers and byte runs one after another, with every write passing through Fits() before
 * it touches the block.
 */
#include "casino/files/ByteWriter.h"

#include <cstring>

// Since position never exceeds size, the subtraction cannot wrap. A failed check moves position to
// the end, leaving no room even for a smaller write later.
bool ByteWriter::Fits(std::size_t count)
{
    if (count <= size - position)
        return true;
    position = size;
    return false;
}

void ByteWriter::WriteNumber(uint32_t value, int width)
{
    if (!Fits(static_cast<std::size_t>(width)))
        return;
    for (int i = 0; i < width; ++i)
        data[position++] = static_cast<uint8_t>(value >> (8 * i));
}

void ByteWriter::WriteBytes(const void* bytes, std::size_t count)
{
    if (!Fits(count))
        return;
    std::memcpy(data + position, bytes, count);
    position += count;
}

void ByteWriter::Zero(std::size_t count)
{
    if (!Fits(count))
        return;
    std::memset(data + position, 0, count);
    position += count;
}
