/*
 * Converts between slider values and gamma; moving the slider only prints the new gamma.
 */
#include "casino/dialogs/GammaSlider.h"

#include "engine/platform/DebugPrint.h"

#include <cmath>

void GammaSlider::ValueChanged(int32_t value, int32_t)
{
    DebugPrint("Adjusting gamma to %f.\n", GammaOf(value));
}

// The value 28 gives 1.0 and 198 gives 2.0. The cast keeps the division from dropping the
// fraction.
double GammaSlider::GammaOf(int32_t value)
{
    return 1.0 + static_cast<double>(value - kOffset) / kScale;
}

// Rounds instead of truncating, so a slider value survives the trip through GammaOf.
int32_t GammaSlider::ValueOf(double gamma)
{
    return static_cast<int32_t>(std::lround(kOffset + (gamma - 1.0) * kScale));
}
