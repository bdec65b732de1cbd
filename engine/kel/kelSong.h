#pragma once

#include "engine/platform/Resource.h"

#include <cstdint>

class ResourceManager;

// A song: the sound resource of its number, opened for the sounder to stream its samples (8-bit
// mono at 22050 a second) from past the WAVE header.
class kelSong : public Resource
{
public:
    // No manager means the application's default one.
    explicit kelSong(int32_t number, ResourceManager* manager = nullptr);
};
