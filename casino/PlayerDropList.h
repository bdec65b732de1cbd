#pragma once

#include "engine/kel/kelDropList.h"

#include <cstdint>

class CasinoPlayerBox;
struct MenuDataRecord;

// A seat box's list of the computer characters, and at every game but poker of "Real Person".
class PlayerDropList : public kelDropList
{
public:
    static constexpr int32_t kMenu = 300;
    static constexpr int32_t kPokerMenu = 326;

    explicit PlayerDropList(CasinoPlayerBox* box);
    // The room deletes its planes in its own order: whichever of the list and its box goes
    // first lets the other know.
    ~PlayerDropList() override;
    void ForgetBox() { box = nullptr; }

    const MenuDataRecord* GetMenuData(int32_t menuNumber) override;
    void ItemChosen(int32_t id) override;

private:
    CasinoPlayerBox* box;
};
