#pragma once

#include "tools/art/ResourceItem.h"

#include <cstdint>
#include <vector>

// Writes a computer character's record: its 96 words little-endian, then the name's length byte
// and its letters, unterminated.
class CharacterWriter
{
public:
    static std::vector<std::uint8_t> Write(const CharacterItem& character);
};
