/*
 * Updates the prop first and its owned motion second; setting a motion deletes the old one, then
 * initialises the new.
 */
#include "engine/kel/kelActor.h"

#include "engine/kel/kelMotion.h"

kelActor::kelActor() = default;

kelActor::~kelActor()
{
    motion.reset();
}

void kelActor::Update()
{
    kelProp::Update();
    if (motion)
        motion->Update();
}

void kelActor::SetMotion(kelMotion* newMotion)
{
    motion.reset();
    motion.reset(newMotion);
    if (newMotion)
        newMotion->Init(this);
}
