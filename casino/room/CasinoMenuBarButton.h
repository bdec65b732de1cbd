#pragma once

#include "engine/kel/kelButton.h"

#include <cstdint>

// The small button at the bottom left that opens and closes the casino's bar.
class CasinoMenuBarButton : public kelButton
{
public:
    void DoAction(int32_t value) override;
    void DoAltAction() override;
};
