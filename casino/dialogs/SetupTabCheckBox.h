#pragma once

#include "engine/kel/kelCheckBox.h"

#include <cstdint>

class CasinoSetupTab;

// A rule box of the Setup page; the page hears when a click turns it.
class SetupTabCheckBox : public kelCheckBox
{
public:
    SetupTabCheckBox(CasinoSetupTab* page, int32_t index) : kelCheckBox(0), page(page), index(index)
    {
    }
    int32_t HandleEvent(kelEvent& event) override;

private:
    CasinoSetupTab* page;
    int32_t index;
};
