#pragma once

#include "casino/dialogs/CasinoDropList.h"

#include <cstdint>

class CasinoSetupTab;

// One of the Setup page's rule lists, built from the rule menus; its index is its place on the
// page.
class SetupTabDropList : public CasinoDropList
{
public:
    SetupTabDropList(CasinoSetupTab* page, int32_t index);
    void ItemChosen(int32_t id) override;

private:
    CasinoSetupTab* page;
    int32_t index;
};
