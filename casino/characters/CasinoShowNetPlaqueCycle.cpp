/*
 * Shows the prop at cel 0 before the turn starts, and brings it back to cel 0 once the lines are
 * up.
 */
#include "casino/characters/CasinoShowNetPlaqueCycle.h"

#include "casino/characters/CasinoNetPlaque.h"

void CasinoShowNetPlaqueCycle::Init(kelProp* newClient)
{
    newClient->SetCel(0);
    newClient->Show();
    kelEndLoop::Init(newClient);
}

void CasinoShowNetPlaqueCycle::EndCycle()
{
    if (auto* plaque = dynamic_cast<CasinoNetPlaque*>(client))
        plaque->ShowLines();
    client->SetCel(0);
    kelEndLoop::EndCycle();
}
