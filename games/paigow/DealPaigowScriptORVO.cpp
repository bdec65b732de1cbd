/*
 * Shows a dealt round place by place, then hides the cards of unoccupied seats. kDealOne and kNext
 * alternate until the counter comes back to firstPlace; kHideEmpty then repeats once for each seat
 * below the dealer. DealPlace is static and serves both passes as their counter, so two of these
 * scripts must not run at once.
 */
#include "games/paigow/DealPaigowScriptORVO.h"

#include "engine/kel/kelView.h"
#include "games/paigow/Paigow.h"
#include "games/paigow/PaigowORVO.h"

int16_t DealPaigowScriptORVO::DealPlace = 0;

namespace
{
enum : int32_t
{
    kStart,
    kDealOne,
    kNext,
    kHideEmpty,
    kEnd,
};
} // namespace

void DealPaigowScriptORVO::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    switch (newState)
    {
        case kStart:
            DealPlace = firstPlace;
            if (ThePaigow && ThePaigow->GetFirstDealIndicator())
                ThePaigow->GetFirstDealIndicator()->SetCel(firstPlace + 1);
            SetNextState(kDealOne);
            return SetTicks(0);
        case kDealOne:
            return DealToPlace();
        case kNext:
            return NextPlace();
        case kHideEmpty:
            return HideEmptySeat();
        default:
            return Finish();
    }
}

void DealPaigowScriptORVO::DealToPlace()
{
    SetNextState(kNext);
    if (PaigowORVO::Current())
        PaigowORVO::Current()->PlaceCards(DealPlace);
    SetTicks(kPlaceTicks);
}

void DealPaigowScriptORVO::NextPlace()
{
    DealPlace = static_cast<int16_t>((DealPlace + 1) % PaigowORVO::kPlaces);
    if (DealPlace != firstPlace)
    {
        SetNextState(kDealOne);
        return SetTicks(0);
    }
    // The second pass starts from seat 0 whatever the first place was.
    DealPlace = 0;
    SetNextState(kHideEmpty);
    SetTicks(kPlaceTicks);
}

void DealPaigowScriptORVO::HideEmptySeat()
{
    if (PaigowORVO::Current() && !PaigowORVO::Current()->Seat(DealPlace).occupied)
        PaigowORVO::Current()->HideCards(DealPlace);
    ++DealPlace;
    SetNextState(DealPlace >= PaigowORVO::kDealer ? kEnd : kHideEmpty);
    SetTicks(kPlaceTicks);
}

// The client deletes this script when it drops it: nothing may follow.
void DealPaigowScriptORVO::Finish()
{
    if (ThePaigow)
        ThePaigow->SetReadyForMessages(1);
    // The client is asked whether it still holds this script, since clearing its slot would
    // otherwise drop a script that has taken its place.
    if (auto* round = static_cast<kelScript*>(GetClient()); round && round->GetScript() == this)
        round->SetScript(nullptr);
}
