#pragma once

#include "engine/kel/kelScript.h"

#include <cstdint>

// The animated deal, a sub-script of the round script: the shuffle, then seven cards to each
// place from the first-deal seat round the table, with the arms swinging to each place; a
// place without a player, a click or the fastest speed deals a place at once.
class PaigowDealScript : public kelScript
{
public:
    void ChangeState(int32_t newState) override;

private:
    void DealPlace();
    void NextPlace();
    void Finish();

    int32_t dealSeat = 0;
};
