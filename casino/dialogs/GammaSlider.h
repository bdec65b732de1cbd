#pragma once

#include "engine/kel/kelSlider.h"

#include <cstdint>

// The brightness slider: its value maps to a palette gamma, which takes effect only on OK or
// Apply.
class GammaSlider : public kelSlider
{
public:
    static constexpr int32_t kOffset = 28;
    static constexpr int32_t kScale = 170;

    GammaSlider() : kelSlider(true, 0) {}
    void ValueChanged(int32_t value, int32_t coordinate) override;

    static double GammaOf(int32_t value);
    static int32_t ValueOf(double gamma);
};
