/*
 * Draws a card in the picture set of its seat and turns clicks and the Enter key into choices for
 * the two-card hand. The card keeps no record of the choice: it asks the table whose turn it is,
 * then passes the click to that seat's hand or the confirmation to the table. The hint marker is a
 * separate view that the card owns, so showing, moving and resetting have to deal with both.
 */
#include "games/paigow/PaigowCard.h"

#include "engine/kel/kelEvent.h"
#include "engine/kel/kelView.h"
#include "games/paigow/PaigowHand.h"
#include "games/paigow/PaigowHandSetting.h"

#include <utility>

namespace
{
constexpr uint8_t kEnter = 13;
constexpr int32_t kSeats = PaigowCard::kSeats;
constexpr int32_t kPlayerSeats = PaigowCard::kPlayerSeats;
using Offset = PaigowCard::Offset;

constexpr int32_t kPerspectiveViews[kSeats] = {2005, 2004, 2003, 2002, 2006};
constexpr Offset kFlatHintOffset = {3, 71};
// Perspective views carry the seat's table position in their cel offsets.
constexpr Offset kPerspectiveHintOffsets[kPlayerSeats] = {
    {49, 166}, {203, 346}, {376, 346}, {536, 166}};
} // namespace

PaigowCard::~PaigowCard()
{
    // The pointer is cleared before the delete, so a call to ForgetPart during it finds nothing to
    // match.
    delete std::exchange(hintMarker, nullptr);
}

void PaigowCard::ForgetPart(kelFeature* part)
{
    // A marker destroyed elsewhere must be dropped here, or the destructor would delete it a
    // second time.
    if (part == hintMarker)
        hintMarker = nullptr;
}

int32_t PaigowCard::SeatView(int32_t seat)
{
    // An unknown seat falls back to the flat view, which also keeps the index inside the table.
    if (!perspective || seat < 0 || seat >= kSeats)
        return kFlatView;
    return kPerspectiveViews[seat];
}

int32_t PaigowCard::FaceCel() const
{
    // The joker is tested first, because its suit of -1 would give a negative cel.
    if (GetSuit() == kPaigowJokerSuit)
        return kJokerCel;
    // Each suit takes 13 cels with the ace in front: the ace of suit 1 is cel 13, and the king of
    // suit 2 is 26 + 13 - 1 = 38.
    const int32_t first = kCardsInSuit * GetSuit();
    return GetRank() == kPaigowAce ? first : first + GetRank() - 1;
}

void PaigowCard::Init()
{
    DravoCard::Init();
    // A repeated Init keeps the marker it has, so no second one is made.
    if (hintMarker)
        return;
    hintMarker = new kelView;
    if (!hintMarker)
        return;
    hintMarker->SetOwner(this);
    hintMarker->SetPlane(plane);
    hintMarker->SetView(kHintView);
    hintMarker->InitAt(GetX(), GetY(), GetPriority() + 1);
    hintMarker->Hide();
}

void PaigowCard::ShowBack(int32_t seat)
{
    const int32_t view = SeatView(seat);
    SetFaceView(view);
    SetBackView(view);
    SetFaceUp(false);
    SetView(view);
    SetCel(kBackCel);
    Show();
}

void PaigowCard::ShowFace(int32_t seat)
{
    const int32_t view = SeatView(seat);
    SetFaceView(view);
    SetBackView(view);
    SetFaceUp(true);
    SetView(view);
    SetCel(FaceCel());
    Show();
}

void PaigowCard::ShowHintMarker(int32_t seat)
{
    if (!hintMarker)
        return;
    Offset offset = kFlatHintOffset;
    // A seat without a player's place, such as the dealer's, gets no offset in perspective.
    if (perspective)
        offset = seat >= 0 && seat < kPlayerSeats ? kPerspectiveHintOffsets[seat] : Offset{};
    hintMarker->MoveTo(GetX() + offset.x, GetY() + offset.y);
    hintMarker->SetPriority(GetPriority() + 1);
    hintMarker->Show();
}

void PaigowCard::Reset()
{
    SetFaceUp(false);
    SetSelected(false);
    SetHolder(kNoHolder);
    Hide();
    if (hintMarker)
        hintMarker->Hide();
}

void PaigowCard::MoveBy(int32_t dx, int32_t dy)
{
    MoveTo(GetX() + dx, GetY() + dy);
    // The marker moves by the same step, not to a computed place, so it keeps whichever offset it
    // was given.
    if (hintMarker)
        hintMarker->MoveTo(hintMarker->GetX() + dx, hintMarker->GetY() + dy);
}

int32_t PaigowCard::HandleEvent(kelEvent& event)
{
    kelFeature::HandleEvent(event);
    if (event.claimed || !ContainsEvent(event))
        return event.claimed;
    switch (event.type)
    {
        case kelEvent::kButtonDown:
            OnButtonDown(event);
            break;
        case kelEvent::kButtonUp:
            event.claimed = 1;
            break;
        case kelEvent::kCharacter:
            if (event.key == kEnter)
                OnEnter(event);
            break;
    }
    return event.claimed;
}

void PaigowCard::OnButtonDown(kelEvent& event)
{
    PaigowHandSetting* table = ThePaigowTable;
    const bool left = (event.modifiers & kelEvent::kLeftButton) != 0;
    // Only the left button on a card of the seat now setting its hand counts. Other clicks are
    // left unclaimed.
    if (!table || !left || GetHolder() != table->GetCurrentSeat() ||
        !table->AcceptsCardsOf(GetHolder()))
        return;
    if (PaigowHand* hand = table->GetHand(GetHolder()))
        hand->ToggleLowCard(this);
    event.claimed = 1;
}

// Enter does what the second click does: it confirms a choice of two not yet checked, through
// the open low-hand dialog when there is one. A choice already accepted is left alone, so the
// turn never moves on twice.
void PaigowCard::OnEnter(kelEvent& event)
{
    // Enter over a card is claimed even when there is nothing to confirm, so another card's
    // HandleEvent will not act on it.
    event.claimed = 1;
    PaigowHandSetting* table = ThePaigowTable;
    if (!table)
        return;
    const int32_t seat = table->GetCurrentSeat();
    PaigowHand* hand = table->AcceptsCardsOf(seat) ? table->GetHand(seat) : nullptr;
    if (!hand || !hand->IsChoicePending())
        return;
    if (table->IsLowHandDialogOpen())
        table->ContinueLowHandDialog();
    else
        table->CheckLowHand();
}
