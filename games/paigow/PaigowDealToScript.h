#pragma once

#include "engine/kel/kelScript.h"

#include <cstdint>

// The arms swing to one place and drop its seven cards two at a time, the seventh alone.
class PaigowDealToScript : public kelScript
{
public:
    PaigowDealToScript(int32_t place, kelScript* caller);

    void ChangeState(int32_t newState) override;

private:
    void Step();
    void Finish();

    int32_t place;
    int32_t frame = 0;
    int32_t dealt = 0;
    int32_t lastCelA = 0;
    int32_t lastCelB = 0;
};
