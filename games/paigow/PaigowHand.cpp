/*
 * Keeps one seat's cards sorted by rank, tracks which two form the low hand and places cards and
 * result markers on the screen. AddCard only orders the cards; Layout or ShowSetHand then gives
 * them positions. A low hand comes either from clicks through ToggleLowCard or from codes through
 * SetLowChoice, and both fill the same two slots of index and code that ShowSetHand reads. The
 * indexes refer to the present card order, so they hold only while no card is added or removed.
 */
#include "games/paigow/PaigowHand.h"

#include "engine/kel/kelView.h"
#include "games/paigow/PaigowCard.h"
#include "games/paigow/PaigowHandSetting.h"

#include <utility>

namespace
{
constexpr int32_t kSeats = PaigowCard::kSeats;
constexpr int32_t kFirstPriority = 5;
constexpr int32_t kFlatStep = 16;
constexpr int32_t kPerspectiveStep = 17;

using Place = PaigowCard::Offset;

constexpr Place kFlatPlaces[kSeats] = {{6, 85}, {157, 270}, {328, 270}, {478, 85}, {240, 85}};
// Perspective views carry the seat's place in their cel offsets; these only nudge them.
constexpr Place kPerspectivePlaces[kSeats] = {
    {-45, -15}, {-55, 0}, {-45, 0}, {-57, -15}, {-55, -70}};

// Where the high-hand marker stands from the hand's place (and, with perspective cards, its
// first card's cel offset); the low-hand marker stands `dx` to the right and 15 lower.
struct MarkerPlace
{
    int32_t x;
    int32_t y;
    int32_t dx;
};

constexpr MarkerPlace kFlatMarker = {-1, 35, 80};
constexpr MarkerPlace kPerspectiveMarkers[kSeats] = {
    {10, 30, 80}, {8, 35, 82}, {8, 35, 82}, {10, 30, 80}, {7, 31, 80}};
constexpr int32_t kLowMarkerDrop = 15;

int32_t SeatIndex(int32_t seat)
{
    // A seat outside the table borrows the place of seat 0 instead of reading past the arrays.
    return seat >= 0 && seat < kSeats ? seat : 0;
}
} // namespace

PaigowHand::PaigowHand(int32_t seat)
{
    SetSeat(seat);
    SetFlag(1);
    // The seat must be set before this, as it selects the place.
    PlaceAtSeat();
    nextX = GetX();
    nextY = GetY();
    highMarker = MakeMarker();
    lowMarker = MakeMarker();
}

PaigowHand::~PaigowHand()
{
    delete std::exchange(highMarker, nullptr);
    delete std::exchange(lowMarker, nullptr);
}

// Initialised at once so that a room change never takes them for loose features.
kelView* PaigowHand::MakeMarker()
{
    auto* marker = new kelView;
    if (!marker)
        return nullptr;
    marker->SetView(kMarkerView);
    marker->InitAt(0, 0, kMarkerPriority);
    marker->Hide();
    return marker;
}

void PaigowHand::PlaceAtSeat()
{
    const int32_t seat = SeatIndex(GetSeat());
    const Place place = PaigowCard::IsPerspective() ? kPerspectivePlaces[seat] : kFlatPlaces[seat];
    SetX(place.x);
    SetY(place.y);
}

int32_t PaigowHand::Step() const
{
    return PaigowCard::IsPerspective() ? kPerspectiveStep : kFlatStep;
}

PaigowCard* PaigowHand::CardAt(int32_t index) const
{
    return static_cast<PaigowCard*>(At(index));
}

PaigowCode PaigowHand::CardCode(const PaigowCard& card)
{
    return card.GetCode();
}

bool PaigowHand::AddCard(PaigowCard* card)
{
    if (!card || Count() >= kMaxCards)
        return false;
    card->SetHolder(GetSeat());
    card->SetPriority(NextCardPriority());
    bool added = false;
    // A card at least as high as the first goes in front; any other goes behind the last card that
    // is not lower. With ranks 14 9 5, a second 14 becomes the new first card, while a second 9
    // lands behind the first 9. The backward search always ends at a card, because the first one
    // is known to be higher.
    if (Count() == 0 || card->GetRank() >= CardAt(0)->GetRank())
        added = AddToFront(card);
    else
        for (int32_t i = Count() - 1; i >= 0 && !added; --i)
            if (CardAt(i)->GetRank() >= card->GetRank())
                added = InsertAfter(CardAt(i), card);
    if (!added)
        return false;
    nextX += Step();
    // The codes are copied once the hand is full, when the order is final; they are not kept up to
    // date before that.
    if (Count() == kMaxCards)
        for (int32_t i = 0; i < kMaxCards; ++i)
            codes[i] = CardCode(*CardAt(i));
    return true;
}

void PaigowHand::Layout()
{
    nextX = GetX();
    nextY = GetY();
    for (int32_t i = 0; i < Count(); ++i)
    {
        PaigowCard* card = CardAt(i);
        card->MoveTo(nextX, nextY);
        card->SetPriority(kFirstPriority + i);
        card->Show();
        nextX += Step();
    }
}

void PaigowHand::ShowFaces()
{
    for (int32_t i = 0; i < Count(); ++i)
        CardAt(i)->ShowFace(GetSeat());
}

int32_t PaigowHand::CountChosen() const
{
    int32_t chosen = 0;
    for (int32_t i = 0; i < Count(); ++i)
        chosen += CardAt(i)->IsSelected() ? 1 : 0;
    return chosen;
}

void PaigowHand::Choose(int32_t which, int32_t index, PaigowCode code)
{
    chosenIndexes[which] = index;
    chosenCodes[which] = code;
}

void PaigowHand::ClearChoice()
{
    Choose(0, -1, kPaigowNoCode);
    Choose(1, -1, kPaigowNoCode);
    choiceSet = false;
}

void PaigowHand::ToggleLowCard(PaigowCard* card)
{
    // Counted before the toggle, so 0 or 1 is also the free slot for a newly chosen card.
    const int32_t chosen = CountChosen();
    const int32_t index = IndexOf(card);
    if (index < 0)
        return;
    if (!card->IsSelected())
    {
        // A third card is ignored until one of the two is put back.
        if (chosen == 2)
            return;
        card->SetSelected(true);
        card->MoveBy(0, kChosenDrop);
        Choose(chosen, index, CardCode(*card));
    }
    else
    {
        card->SetSelected(false);
        card->MoveBy(0, -kChosenDrop);
        // The slots stay packed from the front: with indexes 2 and 5 chosen, putting back 2 moves
        // 5 into slot 0 and clears slot 1. Putting back 5 only clears slot 1, and a single choice
        // clears slot 0.
        if (chosen == 2 && chosenIndexes[0] == index)
            Choose(0, chosenIndexes[1], chosenCodes[1]);
        Choose(chosen == 2 ? 1 : 0, -1, kPaigowNoCode);
    }
    // Any change makes the choice pending again, even if an earlier one had been set.
    choiceSet = false;
    PaigowHandSetting* table = ThePaigowTable;
    if (!table)
        return;
    // The second card either asks the player to confirm or goes straight to the check, and taking
    // a card back closes an open question.
    if (CountChosen() == 2 && table->IsVerifyingLowHand())
        table->OpenLowHandDialog();
    else if (CountChosen() == 2)
        table->CheckLowHand();
    else if (table->IsLowHandDialogOpen())
        table->HideLowHandDialog();
}

void PaigowHand::ResetLowChoice()
{
    for (int32_t which = 0; which < 2; ++which)
    {
        PaigowCard* card = CardAt(chosenIndexes[which]);
        // Only cards picked by a click were dropped and need lifting; those named through
        // SetLowChoice were never marked as selected.
        if (card && card->IsSelected())
        {
            card->MoveBy(0, -kChosenDrop);
            card->SetSelected(false);
        }
    }
    ClearChoice();
}

void PaigowHand::SetLowIndexes(PaigowCode code1, PaigowCode code2)
{
    // A code that is not in the hand leaves its slot as it was, which is why SetLowChoice clears
    // both slots first.
    for (int32_t i = 0; i < Count() && i < kMaxCards; ++i)
    {
        const PaigowCode code = CardCode(*CardAt(i));
        if (code == code1)
            chosenIndexes[0] = i;
        if (code == code2)
            chosenIndexes[1] = i;
    }
}

void PaigowHand::SetLowChoice(PaigowCode code1, PaigowCode code2)
{
    ClearChoice();
    SetLowIndexes(code1, code2);
    // The code is stored only if its card was found, so index and code are always both set or both
    // empty.
    if (chosenIndexes[0] >= 0)
        chosenCodes[0] = code1;
    if (chosenIndexes[1] >= 0)
        chosenCodes[1] = code2;
}

// During hand setting a seat other than the banker shows its set hand face down, in the view
// of the seat whose turn it is.
void PaigowHand::ShowSetHand()
{
    const PaigowHandSetting* table = ThePaigowTable;
    const bool hidden =
        table && table->IsSettingHands() && table->GetCurrentSeat() != table->GetBanker();
    nextX = GetX();
    nextY = GetY();
    int32_t priority = kFirstPriority;
    // Each placed card moves nextX on, so the low cards continue the row where the high hand
    // stops. In the flat view at seat 0 the five stand at x 6, 22, 38, 54 and 70, y 85, and the
    // two at 86 and 102, y 100.
    const auto place = [&](PaigowCard* card, int32_t y)
    {
        card->MoveTo(nextX, y);
        card->SetPriority(priority++);
        nextX += Step();
    };
    for (int32_t i = 0; i < Count(); ++i)
    {
        PaigowCard* card = CardAt(i);
        if (i != chosenIndexes[0] && i != chosenIndexes[1])
            place(card, nextY);
        if (card->GetHintMarker())
            card->GetHintMarker()->Hide();
        // Runs for all the cards, the low two included, although those are placed only after the
        // loop.
        if (hidden)
            card->ShowBack(table->GetCurrentSeat());
        else
            card->ShowFace(GetSeat());
    }
    PaigowCard* first = CardAt(chosenIndexes[0]);
    PaigowCard* second = CardAt(chosenIndexes[1]);
    // The higher low card stands on the left whichever was chosen first; the slots themselves keep
    // their order.
    if (first && second && second->GetRank() > first->GetRank())
        std::swap(first, second);
    for (PaigowCard* card : {first, second})
        if (card)
            place(card, nextY + kTwoCardDrop);
    choiceSet = true;
}

void PaigowHand::ShowResultMarkers(int32_t lowWon, int32_t highWon)
{
    if (!highMarker || !lowMarker)
        return;
    lowMarker->SetCel(lowWon ? 0 : 1);
    highMarker->SetCel(highWon ? 0 : 1);
    // Placed anew at each showing, since with perspective cards the place depends on the first
    // card's current cel offset.
    PlaceMarkers();
    highMarker->Show();
    lowMarker->Show();
}

void PaigowHand::PlaceMarkers()
{
    int32_t baseX = GetX();
    int32_t baseY = GetY();
    MarkerPlace place = kFlatMarker;
    if (PaigowCard::IsPerspective())
    {
        place = kPerspectiveMarkers[SeatIndex(GetSeat())];
        if (const PaigowCard* card = CardAt(0))
        {
            baseX += card->GetCelOffsetX();
            baseY += card->GetCelOffsetY();
        }
    }
    // In the flat view at seat 0, placed at 6, 85, the high marker goes to 5, 120 and the low one
    // to 85, 135. Both markers must exist here; ShowResultMarkers checks that.
    highMarker->MoveTo(baseX + place.x, baseY + place.y);
    lowMarker->MoveTo(baseX + place.x + place.dx, baseY + place.y + kLowMarkerDrop);
}

void PaigowHand::Empty()
{
    RemoveAll();
    if (highMarker)
        highMarker->Hide();
    if (lowMarker)
        lowMarker->Hide();
    ClearChoice();
    // The place is looked up again, so a change between flat and perspective cards takes effect
    // with the next hand.
    PlaceAtSeat();
    nextX = GetX();
    nextY = GetY();
}
