#pragma once

#include "engine/kel/kelView.h"

// The felt: while the pointer is over a buy or lay spot it names the spot's bets.
class CrapsTable : public kelView
{
public:
    int32_t HandleEvent(kelEvent& event) override;
};
