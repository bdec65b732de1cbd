#pragma once

#include "online/GameORVO.h"

// The base of the table games' adapters: a player who leaves is told to the server.
class ClientORVO : public GameORVO
{
public:
    using GameORVO::GameORVO;
    int32_t PlayerRemoved(int32_t player) override;
};
