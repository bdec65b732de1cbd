/*
 * Builds wider fields out of single bytes, low byte first, at the end of one growing buffer, while
 * PutU16At and PutU32At overwrite bytes that are already there.
 */
#include "tools/art/ByteWriter.h"

#include <stdexcept>

void ByteWriter::U16(std::uint16_t value)
{
    U8(static_cast<std::uint8_t>(value & 0xFF));
    U8(static_cast<std::uint8_t>(value >> 8));
}

// The low half goes first, so 0x12345678 is written as 78 56 34 12.
void ByteWriter::U32(std::uint32_t value)
{
    U16(static_cast<std::uint16_t>(value & 0xFFFF));
    U16(static_cast<std::uint16_t>(value >> 16));
}

void ByteWriter::Tag(std::string_view fourCharacters)
{
    if (fourCharacters.size() != 4)
    {
        throw std::logic_error("a tag has four characters");
    }
    for (char c : fourCharacters)
    {
        U8(static_cast<std::uint8_t>(c));
    }
}

void ByteWriter::Bytes(const std::vector<std::uint8_t>& data)
{
    bytes_.insert(bytes_.end(), data.begin(), data.end());
}

// at() throws std::out_of_range past the end, so both bytes must have been appended before.
void ByteWriter::PutU16At(std::size_t offset, std::uint16_t value)
{
    bytes_.at(offset) = static_cast<std::uint8_t>(value & 0xFF);
    bytes_.at(offset + 1) = static_cast<std::uint8_t>(value >> 8);
}

void ByteWriter::PutU32At(std::size_t offset, std::uint32_t value)
{
    PutU16At(offset, static_cast<std::uint16_t>(value & 0xFFFF));
    PutU16At(offset + 2, static_cast<std::uint16_t>(value >> 16));
}
