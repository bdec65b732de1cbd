#pragma once

#include "games/poker/online/PokerCardScriptORVO.h"

// One further card to every seat in the hand: a stud street or a board card.
class AddCardsScriptORVO : public PokerCardScriptORVO
{
public:
    AddCardsScriptORVO();

private:
    void Landed(int32_t seat) override;
};
