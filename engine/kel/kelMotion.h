#pragma once

#include "engine/kel/kelObject.h"
#include "engine/kel/kelScriptLink.h"

#include <cstdint>

class kelActor;
class kelScript;

// Moves an actor to a target point in equal steps, one per step period of the actor. Owned by
// the actor; at the end it wakes its caller, puts the actor exactly on the target and has the
// actor delete it.
class kelMotion : public kelObject
{
public:
    explicit kelMotion(kelScript* caller = nullptr);

    virtual void Update();
    // Nothing may touch the motion afterwards.
    virtual void EndMotion();
    virtual void Init(kelActor* actor);

    void SetTarget(int32_t x, int32_t y);

protected:
    // True (and the period restarted) when the actor's step period has passed.
    bool StepDue();
    // Ends the motion once the actor stands within a few pixels of the target.
    void EndNearTarget(int32_t x, int32_t y);

    kelActor* client = nullptr;
    kelScriptLink caller;
    bool active = false;
    int32_t targetX = 0;
    int32_t targetY = 0;
    float positionX = 0;
    float positionY = 0;
    float stepX = 0;
    float stepY = 0;
    uint32_t lastStepTick = 0;
};
