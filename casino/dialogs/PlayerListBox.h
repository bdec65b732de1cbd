#pragma once

#include "engine/kel/kelListBox.h"

class CasinoStatsTab;

// The statistics page's list of every player with a file.
class PlayerListBox : public kelListBox
{
public:
    explicit PlayerListBox(CasinoStatsTab* page) : page(page) {}
    void SelectionChanged(int32_t index) override;

private:
    CasinoStatsTab* page;
};
