#pragma once

#include <string>
#include <string_view>

// The game's text is one byte a character in the Windows-1252 set. This turns UTF-8 text from
// the desktop into those bytes, one a character: characters the set lacks, and malformed
// sequences, are dropped.
std::string Windows1252FromUtf8(std::string_view utf8);
