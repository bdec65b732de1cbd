#pragma once

#include "engine/platform/VSound.h"

#include <cstdint>

// A sound built from a compressed resource (kind 6): IMA ADPCM decoded to 16-bit mono at 22050
// samples a second.
class SoundC : public VSound
{
public:
    SoundC(int32_t number, ResourceManager* manager);
    // From stored bytes already in memory; the block is adopted.
    SoundC(int32_t number, UniHandle* stored);

private:
    void Decode();
};
