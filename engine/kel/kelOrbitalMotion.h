#pragma once

#include "engine/kel/kelMoveTo.h"

#include <cstdint>

// An inward spiral around the target: each step the progress t grows by its step, the radius
// comes from RadiusAt (t) and the angle is turns x t x 6.28. It ends as a straight move does,
// near the target, or at the spiral's end (t = 1) whatever the radius then is.
class kelOrbitalMotion : public kelMoveTo
{
public:
    kelOrbitalMotion(kelScript* caller, int32_t x, int32_t y) : kelMoveTo(caller, x, y) {}

    void Update() override;
    // Shrinks from the start radius to 0 at t = 1.
    virtual float RadiusAt(float t);

    void SetStartRadius(int32_t radius) { startRadius = radius; }
    void SetProgress(float newProgress) { progress = newProgress; }
    void SetTurns(float newTurns) { turns = newTurns; }
    void SetProgressStep(float step) { progressStep = step; }
    void SetXScale(float scale) { xScale = scale; }

private:
    int32_t startRadius = 200;
    float progress = 0.0f;
    float turns = 1.0f;
    float progressStep = 0.1f;
    float xScale = 1.0f;
};
