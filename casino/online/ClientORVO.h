#pragma once

#include "casino/online/GameORVO.h"

class BoardCharacter;
class Gambler;

// The base of the table games' adapters: a player who leaves is told to the server, and the
// server's players are drawn at the seats.

class ClientORVO : public GameORVO
{
public:
    using GameORVO::GameORVO;
    int32_t PlayerRemoved(int32_t player) override;
    // 1 when the seat of the character plays with part of its bank: its name plaque is drawn in
    // another colour.
    virtual int32_t GetSeatPlaqueFlag(const BoardCharacter* character) const { return 0; }

protected:
    // The server's player at a seat of the table: a human with the record's name, on the
    // character and its plaque, and picture.
    static void ShowHumanAt(Gambler* player, const char* name, int32_t picture);
    // A seat nobody holds: no one drawn there and no money on it.
    static void ShowOpenSeatAt(Gambler* player);
};
