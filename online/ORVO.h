#pragma once

#include "engine/kel/kelObject.h"

#include <cstdint>

class BoardCharacter;

// The on-line core. No on-line session exists yet, so the pointer stays null and the program
// is always off-line.
class ORVO : public kelObject
{
public:
    // The session's per-frame pump, run by the game loop after the room update.
    void DoFrame() {}
    // A click on a player's portrait: a ping with Shift held, else an eject.
    void EjectOrPingPlayer(const char* name, bool ping) {}
    // Nonzero when the game adapter in play flags the seat of `character`; its plaque's second
    // line then takes the other font.
    virtual int32_t GetSeatPlaqueFlag(const BoardCharacter* character) { return 0; }
    // A command of the bar's Chat menu: balloons and log, balloon speed, the chat line.
    virtual void DoChatMenuCommand(int32_t command) {}
};

extern ORVO* TheORVOCore;

// Set while the outside validation library runs; quitting is refused meanwhile.
extern int32_t ValidationInProgress;
