#pragma once

#include "engine/kel/kelButton.h"

#include <cstdint>

class CasinoPlayersTab;

// At poker: button 0 shows seats 4 to 7 in the players page's boxes, button 1 seats 0 to 3.
class PlayerSwapButton : public kelButton
{
public:
    PlayerSwapButton(CasinoPlayersTab* page, int32_t index) : page(page), index(index) {}
    void DoAction(int32_t value) override;

private:
    CasinoPlayersTab* page;
    int32_t index;
};
