/*
 * Switches a die to its tumbling view when the cycle starts and to the face the table rolled when
 * it ends.
 */
#include "games/craps/RollingDiceCycle.h"

#include "engine/kel/kelProp.h"
#include "games/craps/Craps.h"
#include "games/craps/CrapsHand.h"

namespace
{
// A die thrown from the hand starts mid-tumble.
constexpr int32_t kFromHandCel = 5;
} // namespace

void RollingDiceCycle::Init(kelProp* newClient)
{
    const CrapsHand* hand = TheCraps ? TheCraps->GetHand() : nullptr;
    newClient->SetView(Craps::kDieViews[die]);
    newClient->SetCel(hand && hand->IsVisible() ? kFromHandCel : 0);
    newClient->Show();
    kelEndLoop::Init(newClient);
}

void RollingDiceCycle::EndCycle()
{
    client->SetView(Craps::kDieFaceViews[die]);
    // Cels count from 0, so a rolled 4 shows cel 3.
    if (TheCraps)
        client->SetCel((die == 0 ? TheCraps->GetDie1() : TheCraps->GetDie2()) - 1);
    // Comes last because ending the cycle may delete this cycler.
    kelEndLoop::EndCycle();
}
