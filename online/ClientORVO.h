#pragma once

#include "online/GameORVO.h"

// The base of the table games' adapters: a player who leaves is told to the server.
class BoardCharacter;

class ClientORVO : public GameORVO
{
public:
    using GameORVO::GameORVO;
    int32_t PlayerRemoved(int32_t player) override;
    // 1 when the seat of the character plays with part of its bank: its name plaque is drawn in
    // another colour.
    virtual int32_t GetSeatPlaqueFlag(const BoardCharacter* character) const { return 0; }
};
