#pragma once

#include "engine/kel/kelPopUpButton.h"

#include <cstdint>

class CasinoSetupTab;

// Opens its rule list, closing the page's other lists first.
class SetupTabDropButton : public kelPopUpButton
{
public:
    SetupTabDropButton(CasinoSetupTab* page, int32_t index)
        : kelPopUpButton(index), page(page), index(index)
    {
    }
    void DoAction(int32_t value) override;

private:
    CasinoSetupTab* page;
    int32_t index;
};
