/*
 * Turns a parsed character into bytes in one pass; a single length byte is enough because the
 * manifest parser refuses names over 255 letters.
 */
#include "tools/art/CharacterWriter.h"

#include "tools/art/ByteWriter.h"

std::vector<std::uint8_t> CharacterWriter::Write(const CharacterItem& character)
{
    ByteWriter out;
    for (std::int32_t word : character.words)
    {
        out.U32(static_cast<std::uint32_t>(word));
    }
    out.U8(static_cast<std::uint8_t>(character.name.size()));
    for (char c : character.name)
    {
        out.U8(static_cast<std::uint8_t>(c));
    }
    return out.Take();
}
