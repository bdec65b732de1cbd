/*
 * Keeps one seat's cards, split hands, totals and screen layout. The inherited list holds the
 * cards in the order they were added, and cardIndex maps each place of a split hand to a position
 * in that list, so a split rewrites indexes and leaves the list alone. Those positions hold
 * because cards leave the list only in Reset, all at once. Most methods work on `current`, so code
 * that visits other hands sets it for the time and puts it back. NextCardPosition counts the cards
 * already held, so it must run before AddCard for the same card.
 */
#include "games/blackjack/BjHand.h"

#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "games/blackjack/BjCard.h"

namespace
{
constexpr int32_t kNoCard = -1;
constexpr int32_t kSlots = 5;
constexpr int32_t kPlayerSeats = 4;

struct Anchor
{
    int32_t x;
    int32_t y;
};

// Seats 0 to 3, then the dealer.
constexpr Anchor kSeatAnchors[] = {{515, 174}, {384, 236}, {192, 236}, {57, 174}, {265, 70}};
// Slots 0 and 1 low, 2 centred above them, 3 and 4 above left and right.
constexpr Anchor kSlotAnchors[kPlayerSeats][kSlots] = {
    {{469, 174}, {548, 174}, {515, 89}, {469, 89}, {548, 89}},
    {{323, 236}, {402, 236}, {374, 147}, {323, 147}, {402, 147}},
    {{145, 236}, {224, 236}, {202, 147}, {155, 147}, {234, 147}},
    {{1, 174}, {80, 174}, {57, 89}, {1, 89}, {80, 89}},
};

// Each card of a player's hand sits this far right of and above the one before; the dealer's
// cards only move right.
constexpr int32_t kCardStepX = 12;
constexpr int32_t kCardStepY = -6;
constexpr int32_t kDealerCardStepX = 15;
constexpr Anchor kSidewaysShift = {-25, 5};
constexpr Anchor kLabelOffset = {-1, -19};
constexpr Anchor kDealerLabelOffset = {-27, 2};

constexpr int32_t kResultView = 5042;
constexpr int32_t kResultPriority = 80;
// By marker: bust, blackjack, lose, win, push, surrender.
constexpr int32_t kMarkerCels[] = {2, 5, 1, 0, 3, 4};

constexpr int32_t kLabelFont = 4;
constexpr int32_t kLabelWidth = 30;
constexpr int32_t kLabelHeight = 15;
constexpr int32_t kLabelPriority = 50;
constexpr int32_t kLabelAlignment = kelText::kAlignCentre | kelText::kAlignMiddle;

constexpr uint8_t kOpaque = 255;
constexpr uint8_t kDimmed = 100;

// "Double Down" rules: "11 only", "10 & 11", "9, 10 & 11", "Hard Hands Only", "Anything".
bool DoubleRuleAllows(int32_t rule, const BjTotal& total)
{
    const int32_t soft = total.GetSoft();
    const int32_t hard = total.GetHard();
    switch (rule)
    {
        case 0:
            return soft == 11;
        case 1:
            // The hard test lets in a hand whose soft total is 20 and hard total 10; a soft 21
            // with a hard 11 is refused.
            return soft == 10 || soft == 11 || hard == 10;
        case 2:
            return (soft >= 9 && soft <= 11) || hard == 9 || hard == 10;
        case 3:
            // Equal totals, or a soft total too high to use, make a hard hand. Soft 26 with hard
            // 16 passes, soft 17 with hard 7 does not.
            return soft == hard || soft > BjTotal::kBlackjack;
        case 4:
            return true;
        default:
            return false;
    }
}

bool IsValidHand(int32_t splitHand)
{
    return splitHand >= 0 && splitHand < BjHand::kMostHands;
}
} // namespace

BjHand::BjHand(int32_t seat)
{
    SetSeat(seat);
    SetFlag(1);
    // A seat number outside 0 to 4 takes the dealer's anchor, which keeps the index inside the
    // table.
    const Anchor anchor = kSeatAnchors[seat >= 0 && seat <= kDealerSeat ? seat : kDealerSeat];
    SetX(anchor.x);
    SetY(anchor.y);
    for (int32_t k = 0; k < kMostHands; ++k)
    {
        labels[k] = std::make_unique<kelText>();
        kelText& label = *labels[k];
        label.SetText("");
        label.SetFont(kLabelFont);
        label.SetWidth(kLabelWidth);
        label.SetHeight(kLabelHeight);
        label.SetAlignment(kLabelAlignment);
        label.SetColor(255, 255, 204);
        label.InitAt(0, 0, kLabelPriority);
        label.Hide();
        resultViews[k] = std::make_unique<kelView>();
        resultViews[k]->InitAt(kResultView, 0, 0, kResultPriority);
        resultViews[k]->Hide();
    }
    // Has to come last: it uses the position set above and every label and result view made in the
    // loop.
    Reset();
}

BjHand::~BjHand() = default;

void BjHand::Reset()
{
    // The cards are hidden while the list can still reach them; after RemoveAll this hand has no
    // way to find them.
    for (int32_t i = 0; i < Count(); ++i)
        static_cast<BjCard*>(At(i))->Hide();
    RemoveAll();
    surrendered = false;
    splitAces = false;
    nextCardX = GetX();
    nextCardY = GetY();
    current = 0;
    hands = 1;
    cardsInHand.fill(0);
    finished.fill(false);
    for (auto& indexes : cardIndex)
        indexes.fill(kNoCard);
    markers.fill(kNoMarker);
    for (int32_t k = 0; k < kMostHands; ++k)
    {
        labels[k]->SetText("");
        labels[k]->Hide();
        resultViews[k]->Hide();
    }
}

bool BjHand::AddCard(BjCard* card)
{
    if (!card || cardsInHand[current] >= kMostCards)
        return false;
    card->SetPriority(NextCardPriority());
    card->SetHolder(GetSeat());
    if (!AddToEnd(card))
        return false;
    // The new card is last in the list, so its position is Count() - 1. If the seat's fifth card
    // goes to split hand 1, which holds one card, cardIndex[1][1] becomes 4.
    cardIndex[current][cardsInHand[current]++] = Count() - 1;
    return true;
}

int32_t BjHand::CardsIn(int32_t splitHand) const
{
    return IsValidHand(splitHand) ? cardsInHand[splitHand] : 0;
}

BjCard* BjHand::CardOf(int32_t splitHand, int32_t place) const
{
    // CardsIn gives 0 for an invalid split hand, so this one test covers both arguments.
    if (place < 0 || place >= CardsIn(splitHand))
        return nullptr;
    return static_cast<BjCard*>(At(cardIndex[splitHand][place]));
}

bool BjHand::IsHandFinished(int32_t splitHand) const
{
    return IsValidHand(splitHand) && finished[splitHand];
}

int16_t BjHand::GetMarker(int32_t splitHand) const
{
    return IsValidHand(splitHand) ? markers[splitHand] : int16_t{kNoMarker};
}

kelText* BjHand::GetLabel(int32_t splitHand) const
{
    return IsValidHand(splitHand) ? labels[splitHand].get() : nullptr;
}

kelView* BjHand::GetResultView(int32_t splitHand) const
{
    return IsValidHand(splitHand) ? resultViews[splitHand].get() : nullptr;
}

BjTotal BjHand::TotalOf(int32_t splitHand) const
{
    BjTotal total;
    for (int32_t place = 0; place < CardsIn(splitHand); ++place)
        if (BjCard* card = CardOf(splitHand, place))
            total.Add(card->GetValue());
    return total;
}

bool BjHand::IsBlackjack() const
{
    const BjCard* first = CardOf(current, 0);
    const BjCard* second = CardOf(current, 1);
    // Count() covers the whole seat. After a split it is 2 only while each hand has one card, and
    // then `second` is null, so a split hand never passes.
    return Count() == 2 && first && second &&
           first->GetValue() + second->GetValue() == BjTotal::kBlackjack;
}

bool BjHand::IsPair() const
{
    // The count is tested first, because CardOf returns null for a place that holds no card.
    return GetCardCount() == 2 && CardOf(current, 0)->GetValue() == CardOf(current, 1)->GetValue();
}

bool BjHand::CanDouble(int32_t doubleRule) const
{
    return DoubleRuleAllows(doubleRule, TotalOf(current));
}

bool BjHand::IsDone() const
{
    if (Count() == 0)
        return true;
    bool allOut = true;
    // One split hand at 21 or less keeps the seat in play, but a surrender covers every hand of
    // the seat.
    for (int32_t k = 0; k < hands; ++k)
        allOut = allOut && (TotalOf(k).GetHard() > BjTotal::kBlackjack || surrendered);
    if (allOut)
        return true;
    // With two cards in all, a split seat has a single card in hand 0, so only an unsplit hand can
    // reach 21 here.
    return Count() == 2 && TotalOf(0).GetBest() == BjTotal::kBlackjack;
}

BjHand::Result BjHand::CompareWithDealer(const BjHand& dealer)
{
    const int32_t value = GetValue();
    // Tested before the dealer's total is looked at, so a bust player loses even when the dealer
    // busts too.
    if (value > BjTotal::kBlackjack || surrendered)
        return kLose;
    if (IsBlackjack())
    {
        // The marker shows the blackjack itself, so it appears for a push as well as for a win.
        ShowMarker(kBlackjackMarker);
        return dealer.IsBlackjack() ? kPush : kWin;
    }
    const int32_t dealerValue = dealer.GetValue();
    // A dealer above 21 fails the first half and falls through to the win: 20 beats a player's 18,
    // while 22 against 18 wins for the player.
    if (dealerValue <= BjTotal::kBlackjack && dealerValue > value)
    {
        ShowMarker(kLoseMarker);
        return kLose;
    }
    if (dealerValue == value)
    {
        ShowMarker(kPushMarker);
        return kPush;
    }
    ShowMarker(kWinMarker);
    return kWin;
}

bool BjHand::Split()
{
    if (hands >= kMostHands || GetCardCount() != 2)
        return false;
    const int32_t splitFrom = current;
    // The second card keeps its place in the list; only this index passes to the new hand.
    const int32_t second = cardIndex[splitFrom][1];
    ++hands;
    cardIndex[splitFrom][1] = kNoCard;
    // With the count at 0, NextCardPosition gives the slot's first place. A count of 1 would put
    // the card 12 to the right and 6 higher.
    cardsInHand[splitFrom] = 0;
    // The hand being split moves when the split changes its slot: the first split of hand 0, or
    // the split of hand 2 that makes the fourth hand.
    if ((hands == 2 && splitFrom == 0) || (hands == 4 && splitFrom == 2))
    {
        // `hands` is already raised, so this uses the new layout. For seat 0 the first split moves
        // the kept card from (515, 174) to (469, 174), and the split-off card later goes to (548,
        // 174).
        NextCardPosition();
        MoveCardTo(splitFrom, 0);
    }
    cardsInHand[splitFrom] = 1;
    const int32_t splitOff = hands - 1;
    current = splitOff;
    cardIndex[splitOff][0] = second;
    NextCardPosition();
    cardsInHand[splitOff] = 1;
    MoveCardTo(splitOff, 0);
    // The loop runs on the member itself because ShowMarker works on `current`. It ends one past
    // the last hand, so the split-off hand must be made current again below.
    for (current = 0; current < hands; ++current)
        ShowMarker(kNoMarker);
    current = splitOff;
    // Stays set through later splits until Reset.
    if (CardOf(splitOff, 0)->GetValue() == BjTotal::kAceValue)
        splitAces = true;
    return true;
}

void BjHand::MoveCardTo(int32_t splitHand, int32_t place)
{
    // Uses the position last worked out by NextCardPosition, so that call must come first, with
    // the same hand current.
    if (BjCard* card = static_cast<BjCard*>(At(cardIndex[splitHand][place])))
        card->MoveTo(nextCardX, nextCardY);
}

int32_t BjHand::SlotOf(int32_t splitHand, int32_t hands)
{
    // Up to three hands use the slot of their own number. Four hands use slots 0, 1, 3 and 4,
    // leaving the centre slot 2 empty.
    if (hands == kMostHands && splitHand >= 2)
        return splitHand + 1;
    return splitHand;
}

BjHand::Point BjHand::SlotAnchor(int32_t slot) const
{
    if (!IsPlayerSeat() || slot < 0 || slot >= kSlots)
        return {GetX(), GetY()};
    const Anchor anchor = kSlotAnchors[GetSeat()][slot];
    return {anchor.x, anchor.y};
}

// With the fourth hand about to get its first card, hand 2 leaves the centre for the left.
void BjHand::MoveCardsToSlot(int32_t splitHand, int32_t slot)
{
    const Point anchor = SlotAnchor(slot);
    for (int32_t k = 0; k < CardsIn(splitHand); ++k)
    {
        BjCard* card = CardOf(splitHand, k);
        // A sideways card keeps its shift when the hand moves. The third card, k = 2, lies 24
        // right and 12 up of the anchor if upright, but 1 left and 7 up if turned.
        const bool turned = card->GetView() == BjCard::kSidewaysView;
        card->MoveTo(anchor.x + kCardStepX * k + (turned ? kSidewaysShift.x : 0),
                     anchor.y + kCardStepY * k + (turned ? kSidewaysShift.y : 0));
    }
}

void BjHand::NextCardPosition(bool sideways)
{
    // The number of cards held is also the place of the next one, counted from 0.
    const int32_t n = cardsInHand[current];
    if (hands == kMostHands && current == 3 && n == 0 && cardsInHand[2] > 1)
        MoveCardsToSlot(2, SlotOf(2, hands));
    kelText& label = *labels[current];
    if (hands == 1 && !IsPlayerSeat())
    {
        nextCardX = GetX() + kDealerCardStepX * n;
        nextCardY = GetY();
        label.MoveTo(GetX() + kDealerLabelOffset.x, GetY() + kDealerLabelOffset.y);
        return;
    }
    // An unsplit hand starts at the seat's own position, not at slot 0: x is 515 for seat 0,
    // against 469 once split.
    const Point anchor = hands == 1 ? Point{GetX(), GetY()} : SlotAnchor(SlotOf(current, hands));
    nextCardX = anchor.x + kCardStepX * n;
    nextCardY = anchor.y + kCardStepY * n;
    label.MoveTo(anchor.x + kLabelOffset.x, anchor.y + kLabelOffset.y);
    if (sideways)
    {
        nextCardX += kSidewaysShift.x;
        nextCardY += kSidewaysShift.y;
    }
}

// A marker sits in the middle of its hand's cards, over a lone card on that card.
void BjHand::ShowMarker(int16_t marker)
{
    markers[current] = marker;
    kelView& view = *resultViews[current];
    // A hidden view stays hidden for kNoMarker, with only the stored marker changed.
    if (marker == kNoMarker && !view.IsVisible())
        return;
    // Keeps kNoMarker, which is -1, from being used as an index into the cels.
    if (marker >= kBustMarker && marker <= kSurrenderMarker)
        view.SetCel(kMarkerCels[marker]);
    const int32_t cards = GetCardCount();
    if (cards > 0)
    {
        BjCard& first = *CardOf(current, 0);
        BjCard& last = *CardOf(current, cards - 1);
        // Halves the span from the first card's left edge to the last card's right edge. With
        // cards at x 515 and 527 and a width of 70, the centre is 515 + (12 + 70) / 2 = 556.
        // Vertically the last card is the upper one, so its top starts the span.
        const int32_t centreX = first.GetX() + (last.GetX() - first.GetX() + last.GetWidth()) / 2;
        const int32_t centreY = last.GetY() + (first.GetY() - last.GetY() + first.GetHeight()) / 2;
        view.MoveTo(centreX - view.GetWidth() / 2, centreY - view.GetHeight() / 2);
    }
    view.Show();
}

void BjHand::FinishHand()
{
    finished[current] = true;
    // Hands are played from the highest number down, so hand 0 finishing ends the seat's turn.
    if (finished[0])
    {
        ClearHighlight();
        return;
    }
    // Finished hands are skipped. If hand 0 splits again after hand 1 is done, the new hand 2 is
    // played first and the turn then passes straight to hand 0.
    for (int32_t k = current - 1; k >= 0; --k)
        if (!finished[k])
        {
            current = k;
            return;
        }
}

void BjHand::SetEveryAlpha(uint8_t alpha)
{
    for (int32_t i = 0; i < Count(); ++i)
        static_cast<BjCard*>(At(i))->SetAlpha(alpha);
    for (int32_t k = 0; k < kMostHands; ++k)
    {
        labels[k]->SetAlpha(alpha);
        resultViews[k]->SetAlpha(alpha);
    }
}

void BjHand::ClearHighlight()
{
    SetEveryAlpha(kOpaque);
}

void BjHand::HighlightCurrentHand()
{
    // Restores full opacity first, or a hand dimmed earlier would stay dim when its turn comes.
    // Only cards are dimmed below; labels and result views stay opaque.
    ClearHighlight();
    for (int32_t k = 0; k < hands; ++k)
        if (k != current)
            for (int32_t place = 0; place < CardsIn(k); ++place)
                CardOf(k, place)->SetAlpha(kDimmed);
}

void BjHand::RevealHand(int32_t splitHand, bool showTotals)
{
    // UpdateTotal refreshes the current hand's label, so `current` is lent to the revealed hand
    // and given back at the end.
    const int32_t turn = current;
    current = splitHand;
    for (int32_t place = 0; place < GetCardCount(); ++place)
        CardOf(current, place)->ShowFace();
    UpdateTotal(showTotals);
    current = turn;
}

void BjHand::RevealAllHands(bool showTotals)
{
    for (int32_t k = 0; k < hands; ++k)
        RevealHand(k, showTotals);
}

void BjHand::RevealCurrentHand(bool showTotals)
{
    RevealHand(current, showTotals);
}

void BjHand::RefreshLabel(int32_t splitHand, bool show)
{
    kelText& label = *labels[splitHand];
    // The text is set even when the label is to be hidden, so it is up to date whenever it is
    // shown.
    label.SetText(TotalOf(splitHand).Label().c_str());
    if (show && Count() > 0)
        label.Show();
    else
        label.Hide();
}

bool BjHand::IsHoleCardDown() const
{
    const BjCard* hole = CardOf(0, 0);
    const BjCard* up = CardOf(0, 1);
    // A missing card does not count as face down, so an empty hand gives false.
    return (hole && !hole->IsFaceUp()) || (up && !up->IsFaceUp());
}

void BjHand::UpdateAllTotals(bool show)
{
    // From the third card on, the dealer's label is refreshed without looking at the first two.
    if (GetSeat() == kDealerSeat && Count() < 3 && IsHoleCardDown())
        return;
    for (int32_t k = 0; k < hands; ++k)
        RefreshLabel(k, show);
}

void BjHand::UpdateTotal(bool showTotals)
{
    RefreshLabel(current, showTotals);
}

void BjHand::GetCardBytes(std::array<uint8_t, kCardBytes>& bytes) const
{
    // A hand can hold 25 cards but the array takes 21, so the second limit stops writes past its
    // end.
    for (int32_t place = 0; place < GetCardCount() && place < kCardBytes; ++place)
        bytes[place] = CardOf(current, place)->GetCardByte();
}
