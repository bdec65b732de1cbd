#include "engine/kel/kelOrbitalMotion.h"

#include "engine/kel/kelActor.h"

#include <cmath>

namespace
{
// One turn, as the spiral has always been drawn (not quite 2 pi).
constexpr float kTurnAngle = 6.28f;
} // namespace

float kelOrbitalMotion::RadiusAt(float t)
{
    return (1.0f - t * t) * static_cast<float>(startRadius);
}

void kelOrbitalMotion::Update()
{
    if (!active || !StepDue())
        return;
    if (client->GetStepPeriod() == 0)
        progress = 1.0f - progressStep;
    progress += progressStep;
    const float radius = RadiusAt(progress);
    const float angle = turns * progress * kTurnAngle;
    const auto x =
        static_cast<int32_t>(static_cast<float>(targetX) + std::cos(angle) * xScale * radius);
    const auto y = static_cast<int32_t>(static_cast<float>(targetY) + std::sin(angle) * radius);
    client->MoveTo(x, y);
    // Past its end the spiral would only grow again (a step that does not divide 1 evenly).
    if (progress >= 1.0f)
        EndMotion();
    else
        EndNearTarget(x, y);
}
