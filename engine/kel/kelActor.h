#pragma once

#include "engine/kel/kelProp.h"

#include <cstdint>
#include <memory>

class kelMotion;

// A prop that can also move under an owned motion.
class kelActor : public kelProp
{
public:
    kelActor();
    ~kelActor() override;

    // The prop's script and cycler, then the motion.
    void Update() override;

    // Deletes the old motion (without waking its caller) and starts the new one.
    void SetMotion(kelMotion* newMotion);
    kelMotion* GetMotion() const { return motion.get(); }

    void SetStepPeriod(int32_t ticks) { stepPeriod = ticks; }
    int32_t GetStepPeriod() const { return stepPeriod; }
    void SetStepSize(int32_t pixels) { stepSize = pixels; }
    int32_t GetStepSize() const { return stepSize; }

private:
    int32_t stepPeriod = 4;
    int32_t stepSize = 25;
    std::unique_ptr<kelMotion> motion;
};
