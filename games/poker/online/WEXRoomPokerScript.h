#pragma once

#include "engine/kel/kelScript.h"

#include <cstdint>

// The on-line poker room's script. At a server's table it prepares the table and stays in its
// first state while the adapter plays; at a table of the room's own it goes round the hands:
// ante, hand, end-of-game check, and the standings once the game is over.
class WEXRoomPokerScript : public kelScript
{
public:
    static constexpr int32_t kStart = 0;
    static constexpr int32_t kPlayHand = 1;
    static constexpr int32_t kHandOver = 2;
    static constexpr int32_t kGameOver = 3;
    static constexpr int32_t kStandings = 4;

    void ChangeState(int32_t newState) override;

private:
    void Start();
    void PlayHand();
    void HandOver();
    void ShowStandings();
};
