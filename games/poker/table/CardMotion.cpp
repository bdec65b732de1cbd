/*
 * Raises an actor's priority while it flies and restores the saved one before the base ends the
 * motion.
 */
#include "games/poker/table/CardMotion.h"

#include "engine/kel/kelActor.h"

void CardMotion::Init(kelActor* actor)
{
    kelMotion::Init(actor);
    savedPriority = actor->GetPriority();
    actor->SetPriority(kFlightPriority);
}

void CardMotion::EndMotion()
{
    if (client)
        client->SetPriority(savedPriority);
    kelMotion::EndMotion();
}
