#pragma once

#include "casino/dialogs/CasinoDropList.h"

#include <cstdint>

class CasinoPlayerBox;

// A seat box's list of the computer characters, and at every game but poker of "Real Person".
class PlayerDropList : public CasinoDropList
{
public:
    static constexpr int32_t kMenu = 300;
    static constexpr int32_t kPokerMenu = 326;

    explicit PlayerDropList(CasinoPlayerBox* box);

    void ItemChosen(int32_t id) override;

private:
    CasinoPlayerBox* box;
};
