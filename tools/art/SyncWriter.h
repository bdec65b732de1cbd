#pragma once

#include "tools/art/ResourceItem.h"

#include <cstdint>
#include <vector>

// Writes a SYNC resource: the entry count, then each entry's sound, rest cel, pair count and
// (cel, ticks) pairs, all 16-bit little-endian words.
class SyncWriter
{
public:
    static std::vector<std::uint8_t> Write(const SyncItem& sync);
};
