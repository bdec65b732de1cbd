/*
 * Steps an actor along a straight line, keeping its position in floats so that fractions of a
 * pixel are not lost between steps. SetTarget must come before Init, which works out the step from
 * the actor's position and step size. Update then moves once per period until EndNearTarget finds
 * the target close and calls EndMotion.
 */
#include "engine/kel/kelMotion.h"

#include "engine/kel/kelActor.h"
#include "engine/kel/kelHost.h"

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr int32_t kDefaultStepSize = 25;
// A motion ends once the actor is nearer than this to the target on both axes.
constexpr int32_t kArrivalDistance = 5;
} // namespace

kelMotion::kelMotion(kelScript* callerScript) : caller(callerScript) {}

void kelMotion::SetTarget(int32_t x, int32_t y)
{
    targetX = x;
    targetY = y;
}

void kelMotion::Init(kelActor* actor)
{
    client = actor;
    active = true;
    positionX = static_cast<float>(actor->GetX());
    positionY = static_cast<float>(actor->GetY());
    const float dx = static_cast<float>(targetX) - positionX;
    const float dy = static_cast<float>(targetY) - positionY;
    const int32_t stepSize =
        actor->GetStepSize() != 0 ? std::abs(actor->GetStepSize()) : kDefaultStepSize;
    // A distance of 110 by 30 at step size 25 gives 110 / 25 = 4 steps of 27.5 by 7.5.
    int32_t steps =
        std::max(std::abs(static_cast<int32_t>(dx)), std::abs(static_cast<int32_t>(dy))) / stepSize;
    // A target nearer than one step would give 0 and a division by zero; a period of 0 makes the
    // whole move one jump.
    if (steps == 0 || actor->GetStepPeriod() == 0)
        steps = 1;
    stepX = dx / static_cast<float>(steps);
    stepY = dy / static_cast<float>(steps);
    lastStepTick = kelNow();
}

bool kelMotion::StepDue()
{
    return kelPeriodPassed(lastStepTick, client->GetStepPeriod());
}

void kelMotion::Update()
{
    if (!active || !StepDue())
        return;
    positionX += stepX;
    positionY += stepY;
    const auto x = static_cast<int32_t>(positionX);
    const auto y = static_cast<int32_t>(positionY);
    client->MoveTo(x, y);
    EndNearTarget(x, y);
}

void kelMotion::EndNearTarget(int32_t x, int32_t y)
{
    if (std::abs(x - targetX) < kArrivalDistance && std::abs(y - targetY) < kArrivalDistance)
        EndMotion();
}

void kelMotion::EndMotion()
{
    caller.Wake();
    active = false;
    // Closes the gap of up to 4 pixels on each axis that EndNearTarget allows.
    client->MoveTo(targetX, targetY);
    // Stays last, since this call deletes the motion.
    client->SetMotion(nullptr);
}
