/*
 * Starts the turn from cel 0 with the text already hidden, and hides the prop before the base
 * class ends the cycle.
 */
#include "casino/characters/CasinoHideNetPlaqueCycle.h"

#include "casino/characters/CasinoNetPlaque.h"

void CasinoHideNetPlaqueCycle::Init(kelProp* newClient)
{
    newClient->SetCel(0);
    if (auto* plaque = dynamic_cast<CasinoNetPlaque*>(newClient))
        plaque->HideLines();
    kelEndLoop::Init(newClient);
}

void CasinoHideNetPlaqueCycle::EndCycle()
{
    client->Hide();
    kelEndLoop::EndCycle();
}
