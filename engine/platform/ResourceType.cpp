/*
 * Looks up a kind's package tag and file extension in one table.
 */
#include "engine/platform/ResourceType.h"

namespace
{
struct Kind
{
    const char* tag;
    const char* extension;
};

// Indexed by the enum value, so rows must keep its order: kResourceTex is 8 and row 8 holds "TEX
// ".
constexpr Kind kKinds[] = {
    {"", ""},        {"WAVE", "WAV"}, {"PAL ", "PAL"}, {"SYNC", "RLS"}, {"FONT", "FNT"},
    {"PLYR", "PLY"}, {"CMP ", "CMP"}, {"SONG", "SNG"}, {"TEX ", "TEX"}, {"CPLY", "CPL"},
};

const Kind& KindOf(ResourceType type)
{
    constexpr int kCount = sizeof kKinds / sizeof kKinds[0];
    // Other values share row 0, whose strings are empty, not null.
    return type > kResourceNone && type < kCount ? kKinds[type] : kKinds[0];
}
} // namespace

const char* ResourceTag(ResourceType type)
{
    return KindOf(type).tag;
}

const char* ResourceExtension(ResourceType type)
{
    return KindOf(type).extension;
}
