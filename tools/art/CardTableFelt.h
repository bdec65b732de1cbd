#pragma once

#include "tools/art/ResourceItem.h"

#include <vector>

// What the blackjack and pai gow felts write beside their betting circles (the circles are the
// seats' own shape views, laid onto the felt with `spots`): only what holds at every stake and
// rule setting, never a limit or a rule option one table would state falsely at another.
class CardTableFelt
{
public:
    static std::vector<CelItem> Blackjack();
    static std::vector<CelItem> Paigow();
};
