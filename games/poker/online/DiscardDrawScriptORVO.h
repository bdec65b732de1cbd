#pragma once

#include "games/poker/online/PokerCardScriptORVO.h"

// The replacements for one seat's discards. The seat is the one the discard named, kept here:
// the mirror's seat to act may change before the last card lands.
class DiscardDrawScriptORVO : public PokerCardScriptORVO
{
public:
    // The seat already holds the cards it kept.
    explicit DiscardDrawScriptORVO(int32_t seat);
};
