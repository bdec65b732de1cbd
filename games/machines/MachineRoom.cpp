#include "games/machines/MachineRoom.h"

#include "casino/Gambler.h"

#include <cstring>

Gambler* MachineRoom::GetGamblerOfCharacter(BoardCharacter* character)
{
    Gambler* player = GetCurrentGambler();
    return player && player->GetCharacter() == character ? player : nullptr;
}

Gambler* MachineRoom::FindHumanGambler(const char* name)
{
    Gambler* player = GetCurrentGambler();
    return player && name && std::strcmp(player->GetName(), name) == 0 ? player : nullptr;
}
