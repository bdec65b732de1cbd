#pragma once

#include <cstdint>

// The kinds of numbered resources. Each has a four-character tag, used in packages, and a
// three-letter extension, used for loose files ("1256.TEX").
enum ResourceType : int32_t
{
    kResourceNone = 0,
    kResourceSound = 1,
    kResourcePalette = 2,
    kResourceLipSync = 3,
    kResourceFont = 4,
    kResourcePlayer = 5,
    kResourceCompressedSound = 6,
    kResourceSong = 7,
    kResourceTex = 8,
    kResourceComputerPlayer = 9,
};

// Four characters ("PAL " ends in a blank); empty for no kind or an unknown one.
const char* ResourceTag(ResourceType type);
// Empty for no kind or an unknown one.
const char* ResourceExtension(ResourceType type);
