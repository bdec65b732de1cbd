#pragma once

#include <cstdint>
#include <optional>

// The game's text is one byte a character in the Windows-1252 set.

// The character of a byte; 0 for the five bytes the set leaves unassigned.
char32_t CharacterOf1252(uint8_t byte);
// The byte of a character; nothing for a character the set lacks.
std::optional<char> ByteOf1252(char32_t character);
