#pragma once

#include "engine/kel/kelScript.h"

#include <cstdint>

// The server's deal shown at the table: seven cards to each place from the first place round
// to the one before it, then the cards of empty seats put away. The table takes no message
// until the last place is done.
class DealPaigowScriptORVO : public kelScript
{
public:
    static constexpr int32_t kPlaceTicks = 15;

    explicit DealPaigowScriptORVO(int16_t firstPlace) : firstPlace(firstPlace) {}

    void ChangeState(int32_t newState) override;

    // The place being dealt, shared with the table's drawing of the deal.
    static int16_t DealPlace;

private:
    void DealToPlace();
    void NextPlace();
    void HideEmptySeat();
    void Finish();

    int16_t firstPlace;
};
