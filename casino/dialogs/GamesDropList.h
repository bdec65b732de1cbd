#pragma once

#include "casino/dialogs/CasinoDropList.h"

#include <cstdint>

class CasinoStatsTab;

// The statistics page's choice of the game whose figures it shows: item 431 + g is game g.
class GamesDropList : public CasinoDropList
{
public:
    static constexpr int32_t kMenu = 430;
    static constexpr int32_t kFirstGame = 431;

    explicit GamesDropList(CasinoStatsTab* page);
    void ItemChosen(int32_t id) override;

private:
    CasinoStatsTab* page;
};
