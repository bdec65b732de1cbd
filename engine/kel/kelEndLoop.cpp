/*
 * Lets kelCycleTo::Init run first, then makes lastCel the target.
 */
#include "engine/kel/kelEndLoop.h"

void kelEndLoop::Init(kelProp* newClient)
{
    kelCycleTo::Init(newClient);
    target = lastCel;
}
