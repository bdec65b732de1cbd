/*
 * Turns a left press and release on a visible card into a hold toggle, which the machine decides.
 * The card owns two optional overlays, the held text and the wild marker, and their pointers
 * double as its state: null means not held or not marked.
 */
#include "games/machines/VPCard.h"

#include "engine/kel/kelEvent.h"
#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "games/machines/VPMachine.h"

#include <utility>

namespace
{
constexpr int32_t kRanksPerSuit = 13;
constexpr int32_t kHighAce = 14;
constexpr int32_t kHeldDx = 10;
constexpr int32_t kHeldDy = -35;
constexpr int32_t kHeldWidth = 50;
constexpr int32_t kHeldHeight = 20;
} // namespace

VPCard::~VPCard()
{
    // The pointer is nulled before the delete runs, so a `ForgetPart` call during deletion matches
    // nothing.
    delete std::exchange(heldText, nullptr);
    delete std::exchange(wildMarker, nullptr);
}

void VPCard::ForgetPart(kelFeature* part)
{
    // Only clears the pointer; deleting here would free the part twice.
    if (part == heldText)
        heldText = nullptr;
    if (part == wildMarker)
        wildMarker = nullptr;
}

int32_t VPCard::HandleEvent(kelEvent& event)
{
    if (event.claimed || !IsVisible() || !ContainsPoint(event.x, event.y) ||
        !(event.modifiers & kelEvent::kLeftButton))
        return 0;
    if (event.type == kelEvent::kButtonDown && !pressed)
    {
        pressed = true;
        event.claimed = 1;
        return 1;
    }
    // A release counts only after a press this card has claimed.
    if (event.type == kelEvent::kButtonUp && pressed)
    {
        pressed = false;
        event.claimed = 1;
        machine->ToggleHoldOf(this);
        return 1;
    }
    return 0;
}

void VPCard::ShowFace(MachineKind kind)
{
    SetFaceView(kFaceView);
    SetBackView(kFaceView);
    SetView(kFaceView);
    // Cels run ace to king within each suit, so a high ace becomes 1: the ace of suit 2 gives 1 +
    // 26 - 1 = 26, and the king of suit 3 gives 51, just below the joker's 52.
    const int32_t rank = GetRank() == kHighAce ? 1 : GetRank();
    SetCel(GetSuit() < 0 ? kJokerCel : rank + kRanksPerSuit * GetSuit() - 1);
    SetFaceUp(true);
    Show();
    if (GetSuit() < 0 || VPKinds::PlayRank(kind, GetRank()) != VPKinds::kWildRank)
        return;
    if (!wildMarker)
    {
        wildMarker = new kelView;
        wildMarker->SetOwner(this);
        wildMarker->InitAt(kWildMarkerView, GetX(), GetY(), GetPriority() + 1);
    }
    wildMarker->Show();
}

void VPCard::SetHeld(bool on)
{
    // Holding a held card again would otherwise leak its first text.
    if (on == IsHeld())
        return;
    if (!on)
    {
        delete std::exchange(heldText, nullptr);
        return;
    }
    heldText = new kelText;
    heldText->SetOwner(this);
    heldText->SetFont(kHeldFont);
    heldText->SetWidth(kHeldWidth);
    heldText->SetHeight(kHeldHeight);
    heldText->InitAt(GetX() + kHeldDx, GetY() + kHeldDy, GetPriority() + 1);
    heldText->SetText("HELD");
    heldText->Show();
}

void VPCard::DropWildMarker()
{
    delete std::exchange(wildMarker, nullptr);
}

void VPCard::PutAway()
{
    SetHeld(false);
    DropWildMarker();
    SetFaceUp(false);
    Hide();
}
