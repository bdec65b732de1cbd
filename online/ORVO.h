#pragma once

#include "engine/kel/kelObject.h"

#include <cstdint>

// The on-line core. No on-line session exists yet, so the pointer stays null and the program
// is always off-line.
class ORVO : public kelObject
{
public:
    // The session's per-frame pump, run by the game loop after the room update.
    void DoFrame() {}
};

extern ORVO* TheORVOCore;

// Set while the outside validation library runs; quitting is refused meanwhile.
extern int32_t ValidationInProgress;
