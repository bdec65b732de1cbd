/*
 * Runs one seat at the poker table: its card lists, its money and how it is drawn. Cards go in at
 * the front of a list, so index 0 holds the newest and the methods that pick cards by deal order
 * count back from the end. The hand getters turn those lists into CardSet values, replacing wild
 * cards on the way, while sorting reorders the same list for display. SetPosition must therefore
 * run before anything is drawn, and stud deal positions must be read before SortCards changes the
 * order.
 */
#include "casino/bank/GamblersBank.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/characters/Plaque.h"
#include "casino/room/CasinoRoom.h"
#include "engine/kel/kelList.h"
#include "engine/kel/kelScript.h"
#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "engine/platform/Random.h"
#include "games/poker/room/AnteDialog.h"
#include "games/poker/table/Card.h"
#include "games/poker/table/CardView.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"
#include "games/poker/table/PokerViews.h"

#include <utility>

namespace
{
struct Place
{
    int32_t x;
    int32_t y;
};

// Chairs -1 (the board) to 7.
constexpr Place kSeatPlaces[] = {{119, 213}, {14, 30},   {218, 30}, {530, 30}, {530, 170},
                                 {530, 310}, {321, 310}, {14, 310}, {14, 170}};
// Each card is offset this far from its neighbour, so the cards of a hand overlap.
constexpr int32_t kCardStep = 13;
constexpr int32_t kRightCardX = 73;
constexpr int32_t kLeftCardX = -98;
constexpr int32_t kCardY = 8;
constexpr int32_t kArrangedPriority = 90;
constexpr int32_t kMovedPriority = 13;
constexpr int32_t kMovedFrontPriority = 104;
// Deal positions of the face-up stud cards: from the second (five-card stud) or third card to
// the sixth.
constexpr int32_t kLastUpPosition = 5;
// Added to a wild card's sort key to lift it above natural cards, whose rank index must stay below
// this for that to work.
constexpr int32_t kWildBonus = 100;
constexpr int32_t kThreeRank = 2;
constexpr int32_t kNineRank = 8;
constexpr int32_t kQueenRank = 11;
constexpr int32_t kBoardSlots = 5;
constexpr int32_t kAnteDialogX = 268;
constexpr int32_t kAnteDialogY = 211;

bool IsThreeOrNine(const Card* card)
{
    return card->GetRank() == kThreeRank || card->GetRank() == kNineRank;
}

bool IsQueenOfSpades(const Card* card)
{
    return card->GetRank() == kQueenRank && card->GetSuitBlock() == 0;
}

int32_t WildRule()
{
    return ThePokerGame ? ThePokerGame->GetWildRule() : 0;
}
} // namespace

// The ante dialog is created once, hidden, and reused each time DecideAnte has to ask; the
// destructor frees it.
PokerPlayer::PokerPlayer(int32_t seat) : Gambler(seat), anteDialog(new AnteDialog)
{
    anteDialog->PlaceAt(kAnteDialogX, kAnteDialogY);
    anteDialog->Hide();
    anteDialog->Build();
}

PokerPlayer::~PokerPlayer()
{
    delete std::exchange(anteDialog, nullptr);
    delete std::exchange(cards, nullptr);
    delete std::exchange(extraCards, nullptr);
    DeletePlaques();
}

// An empty seat returns at once and keeps whatever lists it has. A nonzero cardsOnly stops after
// the card lists are replaced, so hand count, plaques, personality and bank stay as they are.
void PokerPlayer::ResetSeat(int32_t cardsOnly)
{
    if (kind == kEmpty)
        return;
    delete std::exchange(cards, new kelList);
    delete std::exchange(extraCards, new kelList);
    if (cardsOnly)
        return;
    handsDealt = 0;
    CreateHandPlaques();
    CreateActionPlaque();
    const int32_t characterKind = Gambler::GetKind();
    SetPersonalityCharacter(characterKind, kind == kHumanSeat);
    ChoosePersonality(ThePokerGame ? ThePokerGame->GetHumanPersonality() : 0);
    if (GetBank())
        GetBank()->LoadStartingAmount();
}

// Keeps the list objects and only clears them, unlike ResetSeat, which replaces them.
void PokerPlayer::EmptyCardLists()
{
    if (cards)
        cards->RemoveAll();
    if (extraCards)
        extraCards->RemoveAll();
}

// The table starts at chair -1, hence the shift by one: chair 3 reads entry 4 and lands at 530,
// 170. A chair outside the table is still stored in position, but the coordinates keep their
// previous values.
void PokerPlayer::SetPosition(int32_t chair)
{
    position = chair;
    const int32_t index = chair + 1;
    if (index < 0 || index >= static_cast<int32_t>(std::size(kSeatPlaces)))
        return;
    seatX = kSeatPlaces[index].x;
    seatY = kSeatPlaces[index].y;
}

int32_t PokerPlayer::GetMoney() const
{
    return GetBank() ? GetBank()->GetAmount().dollars : 0;
}

void PokerPlayer::SetMoney(int32_t dollars)
{
    // The bank's cents are carried over, so only the dollar part changes.
    if (GetBank())
        GetBank()->SetAmount(MakeMoney(dollars, GetBank()->GetCents()));
}

int32_t PokerPlayer::AddMoney(int32_t amount)
{
    Money last = GetLastResult();
    last.dollars += amount;
    ResetLastResult();
    AddResult(last);
    Money session = GetSessionNet();
    session.dollars = amount;
    SetSessionNet(session);
    if (GetBank())
        GetBank()->AddAmount(MakeMoney(amount, 0));
    return GetMoney();
}

int32_t PokerPlayer::SubtractMoney(int32_t amount)
{
    // Read before the result is replaced and written back afterwards, so AddResult cannot leave
    // the loss in the session net.
    const Money session = GetSessionNet();
    Money last = GetLastResult();
    last.dollars -= amount;
    ResetLastResult();
    AddResult(last);
    SetSessionNet(session);
    if (GetBank())
        GetBank()->AddAmount(MakeMoney(-amount, 0));
    return GetMoney();
}

int32_t PokerPlayer::CountCards() const
{
    return cards ? cards->Count() : 0;
}

// Returns null only when there is no list; the index is passed on unchecked, so callers keep it
// within CountCards.
Card* PokerPlayer::CardAt(int32_t index) const
{
    return cards ? static_cast<Card*>(cards->At(index)) : nullptr;
}

void PokerPlayer::AddCard(Card* card)
{
    if (!cards)
        cards = new kelList;
    cards->AddToFront(card);
}

void PokerPlayer::AddExtraCard(Card* card)
{
    if (!extraCards)
        extraCards = new kelList;
    extraCards->AddToFront(card);
}

// A card that matches an enabled wild rule enters the set as Wild and loses its own rank and suit
// there. A null list gives an empty set.
CardSet PokerPlayer::SetOfList(const kelList* list, bool threesNines, bool queenOfSpades) const
{
    CardSet set;
    for (int32_t i = 0; list && i < list->Count(); ++i)
    {
        const auto* card = static_cast<const Card*>(list->At(i));
        const bool wild =
            (threesNines && IsThreeOrNine(card)) || (queenOfSpades && IsQueenOfSpades(card));
        set.Add(wild ? CardByte(CardByte::Wild) : card->GetCardByte());
    }
    return set;
}

CardSet PokerPlayer::GetCards() const
{
    return SetOfList(cards, false, false);
}

CardSet PokerPlayer::GetCardsThreesNinesWild() const
{
    CardSet set = SetOfList(cards, true, false);
    set.AddAll(SetOfList(extraCards, true, false));
    return set;
}

CardSet PokerPlayer::GetCardsQueenOfSpadesWild() const
{
    return SetOfList(cards, false, true);
}

// Takes the inclusive range of deal positions, counted from 0 for the first card dealt. With seven
// cards, position 2 is list index 4. This holds only while the list is still in the order AddCard
// built. Positions beyond the hand are ignored.
CardSet PokerPlayer::DealPositions(int32_t first, int32_t last, bool threesNines) const
{
    CardSet set;
    const int32_t n = CountCards();
    for (int32_t dealt = 0; dealt < n; ++dealt)
    {
        if (dealt < first || dealt > last)
            continue;
        const Card* card = CardAt(n - 1 - dealt);
        set.Add(threesNines && IsThreeOrNine(card) ? CardByte(CardByte::Wild)
                                                   : card->GetCardByte());
    }
    return set;
}

static int32_t FirstUpPosition()
{
    return ThePokerGame && ThePokerGame->GetKind() == PokerGame::kFiveCardStud ? 1 : 2;
}

CardSet PokerPlayer::GetUpCards() const
{
    return DealPositions(FirstUpPosition(), kLastUpPosition, false);
}

// Takes the cards on either side of the face-up range. Seven cards give positions 0, 1 and 6; in
// five-card stud only position 0 qualifies, since position 6 is never reached with five cards.
CardSet PokerPlayer::GetHoleCards() const
{
    CardSet set = DealPositions(0, FirstUpPosition() - 1, false);
    set.AddAll(DealPositions(kLastUpPosition + 1, CountCards(), false));
    return set;
}

CardSet PokerPlayer::GetUpCardsThreesNinesWild() const
{
    CardSet set = DealPositions(2, kLastUpPosition, true);
    // Extra cards are added whatever their number, oldest first, because the deal-position limit
    // applies only to the main list.
    const int32_t extra = extraCards ? extraCards->Count() : 0;
    for (int32_t i = extra - 1; i >= 0; --i)
    {
        const auto* card = static_cast<const Card*>(extraCards->At(i));
        set.Add(IsThreeOrNine(card) ? CardByte(CardByte::Wild) : card->GetCardByte());
    }
    return set;
}

// The flags govern only the first five indexes; cards further back in the list are always
// included.
CardSet PokerPlayer::BoardIndexes(const bool (&take)[kBoardSlots]) const
{
    CardSet set;
    for (int32_t i = 0; i < CountCards(); ++i)
        if (i >= kBoardSlots || take[i])
            set.Add(CardAt(i)->GetCardByte());
    return set;
}

CardSet PokerPlayer::GetCincinnatiCards(int32_t turned) const
{
    // Board cards open from index 4 towards index 0, with index 4 always counted: turned = 2 takes
    // indexes 2, 3 and 4.
    const bool take[kBoardSlots] = {turned >= 4, turned >= 3, turned >= 2, turned >= 1, true};
    return BoardIndexes(take);
}

CardSet PokerPlayer::GetCrissCrossCards(int32_t line, int32_t turned) const
{
    const bool across = line != 0;
    const bool take[kBoardSlots] = {turned >= 5, across && turned >= 4, !across && turned >= 3,
                                    across && turned >= 2, !across && turned >= 1};
    CardSet set;
    for (int32_t i = 0; i < CountCards() && i < kBoardSlots; ++i)
        if (take[i])
            set.Add(CardAt(i)->GetCardByte());
    return set;
}

int32_t PokerPlayer::SortKey(const Card* card) const
{
    int32_t key = card->GetRankIndex();
    if ((WildRule() == 1 && IsThreeOrNine(card)) || (WildRule() == 2 && IsQueenOfSpades(card)))
        key += kWildBonus;
    return key;
}

// Sorts highest key first, or lowest first in lowball, so wild cards end up at the front or the
// back respectively. An out-of-order card jumps to the front of the list instead of swapping with
// its neighbour, hence the repeated passes: keys 3, 1, 2 become 2, 3, 1 after one pass and 3, 2, 1
// after the next.
void PokerPlayer::SortCards()
{
    const int32_t n = CountCards();
    const bool lowball = ThePokerGame && ThePokerGame->IsLowballVariant();
    for (int32_t pass = 0; pass < n; ++pass)
        for (int32_t i = 0; i + 1 < n; ++i)
        {
            const int32_t a = SortKey(CardAt(i));
            Card* next = CardAt(i + 1);
            const int32_t b = SortKey(next);
            if (lowball ? a > b : a < b)
            {
                cards->Remove(next);
                cards->AddToFront(next);
            }
        }
}

void PokerPlayer::SortAndArrangeCards()
{
    SortCards();
    ArrangeCards();
}

// Index 0 is drawn furthest right. For five cards on the right-hand offset, index 4 sits at seatX
// + 86 and index 0 at seatX + 138.
int32_t PokerPlayer::CardX(int32_t n, int32_t i) const
{
    return seatX + (IsLeftSide() ? kLeftCardX : kRightCardX) + kCardStep * (n - i);
}

void PokerPlayer::ArrangeCards()
{
    const int32_t n = CountCards();
    for (int32_t i = n - 1; i >= 0; --i)
    {
        Card* card = CardAt(i);
        card->ShowFace();
        card->GetSprite()->MoveTo(CardX(n, i), seatY + kCardY);
        // Priority rises as the index falls, matching the overlap: five cards run from 91 at index
        // 4 to 95 at index 0.
        card->GetSprite()->SetPriority(kArrangedPriority + n - i);
    }
}

void PokerPlayer::MoveCards(int32_t front)
{
    const int32_t n = CountCards();
    for (int32_t i = n - 1; i >= 0; --i)
    {
        Card* card = CardAt(i);
        // A card may have no sprite yet, so one is ensured before it is moved.
        card->EnsureSprite();
        card->GetSprite()->MoveTo(CardX(n, i), seatY + kCardY);
        // Index 0 again gets the highest value, 104 in front or 13 otherwise, so the stacking
        // order within the hand is the same in both layers.
        card->GetSprite()->SetPriority((front ? kMovedFrontPriority : kMovedPriority) - i);
        card->GetSprite()->Show();
    }
}

void PokerPlayer::HideCards()
{
    if (position != kBoardSeat)
        HideLabels();
    // Cards without a sprite are skipped, and the extra cards are hidden too, although
    // ArrangeCards and MoveCards handle only the main list.
    for (const kelList* list : {cards, extraCards})
        for (int32_t i = 0; list && i < list->Count(); ++i)
            if (CardView* sprite = static_cast<Card*>(list->At(i))->GetSprite())
                sprite->Hide();
}

void PokerPlayer::HideSeat()
{
    if (BoardCharacter* character = GetCharacter())
        character->Hide(1);
    ShowPokerFeature(actionPlaque, false);
}

void PokerPlayer::ShowSeat()
{
    if (BoardCharacter* character = GetCharacter())
    {
        character->SetPosition(seatX, seatY);
        character->RefreshPortrait();
        if (Plaque* plaque = character->GetPlaque())
            plaque->Show();
    }
    ShowPokerFeature(actionPlaque, true);
}

// Returns 1 when the seat is in or has been asked, and 0 when it cannot cover one bet unit; having
// exactly one unit is enough. The dealer's seat is never asked, and neither is a seat that cannot
// pay.
int32_t PokerPlayer::DecideAnte(kelScript* script)
{
    const int32_t unit = ThePokerGame ? ThePokerGame->GetBetUnit() : 1;
    const bool covers = kind != kEmpty && GetMoney() >= unit;
    // The off-line table keeps its auto-ante flag on, so only a table that turns it off asks.
    const bool ask = kind == kHumanSeat && ThePokerGame && !ThePokerGame->GetAutoAnte() &&
                     ThePokerGame->GetDealer() != GetSeat();
    if (ask && covers)
    {
        ThePokerGame->SetCurrentSeat(GetSeat());
        // The seat counts as out while the question is open. The script is handed to the dialog
        // and not advanced here, so the sequence does not move on from this method before an
        // answer.
        status = kOut;
        anteDialog->Show(script);
        return 1;
    }
    status = covers ? kIn : kOut;
    if (script)
        script->Advance();
    return covers ? 1 : 0;
}
