#pragma once

#include "games/poker/online/PokerCardScriptORVO.h"

// The deal of a hand: a card to each seat in the hand, round after round from the dealer's left.
class DealDrawScriptORVO : public PokerCardScriptORVO
{
public:
    DealDrawScriptORVO();
};
