#pragma once

#include "engine/kel/kelScript.h"

#include <cstdint>

// The spin of wheel and ball: state 0 draws the result and sets up, then states 1 (draw) and
// 2 (advance) alternate two ticks each until the last ball frame.
class SpinWheelScript : public kelScript
{
public:
    static constexpr int32_t kChoose = 0;
    static constexpr int32_t kDraw = 1;
    static constexpr int32_t kAdvance = 2;
    static constexpr int32_t kFrameTicks = 2;

    void ChangeState(int32_t newState) override;
};
