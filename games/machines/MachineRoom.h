#pragma once

#include "casino/CasinoRoom.h"

// A machine room: one human player, out of the picture, at one machine. The player is the
// room's current gambler; the casino finds it by its character or its name.
class MachineRoom : public CasinoRoom
{
public:
    Gambler* GetGamblerOfCharacter(BoardCharacter* character) override;
    Gambler* FindHumanGambler(const char* name) override;
};
