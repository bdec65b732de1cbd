/*
 * Owns the cards of the shoe and deals them by moving an index towards an end mark, leaving dealt
 * cards in their slots. Taking the last card in mid-round rearranges the slots so that the free
 * cards come first and the end mark falls before the held ones. A flag on each card records
 * whether it has been counted, and the count is rebuilt from those flags after such a reshuffle.
 */
#include "games/blackjack/BjDeck.h"

#include "engine/platform/Random.h"
#include "games/blackjack/BjCard.h"
#include "games/blackjack/BjHand.h"

#include <algorithm>
#include <vector>

BjDeck::BjDeck(int32_t decks)
{
    GetRandom().Seed(ClockSeed());
    if (decks < 1 || decks > kMostDecks)
        decks = 1;
    for (int32_t deck = 0; deck < decks; ++deck)
        for (int32_t suit = 0; suit < kSuits; ++suit)
            for (int32_t rank = 1; rank <= kRanks; ++rank)
            {
                auto* card = new BjCard(this);
                if (!AddCard(card, rank, suit, true))
                    delete card;
            }
    endCard = Count();
}

BjDeck::~BjDeck()
{
    while (kelObject* card = At(0))
    {
        // Taken out before it is deleted, so the deck holds no dead pointer and At(0) moves on to
        // the next card.
        Remove(card);
        delete card;
    }
}

BjCard* BjDeck::CardAt(int32_t index) const
{
    return static_cast<BjCard*>(At(index));
}

void BjDeck::ReturnToShoe(BjCard& card)
{
    card.ClearDealFlags();
    card.SetHolder(DravoCard::kNoHolder);
    card.Hide();
    card.SetCounted(false);
    card.SetSideways(false);
}

void BjDeck::Shuffle()
{
    nextCard = 0;
    endCard = Count();
    count.Reset();
    for (int32_t i = 0; i < Count(); ++i)
        ReturnToShoe(*CardAt(i));
    DravoDeck::Shuffle();
    shuffleNeeded = false;
    CountChanged();
}

bool BjDeck::IsHeld(const BjCard* card, std::span<const BjHand* const> hands, const BjCard* dealing)
{
    return card == dealing ||
           std::any_of(hands.begin(), hands.end(),
                       [card](const BjHand* hand) { return hand && hand->Contains(card); });
}

void BjDeck::ReshuffleFreeCards(std::span<const BjHand* const> hands, const BjCard* dealing)
{
    std::vector<BjCard*> free;
    std::vector<BjCard*> held;
    for (int32_t i = 0; i < Count(); ++i)
        (IsHeld(CardAt(i), hands, dealing) ? held : free).push_back(CardAt(i));
    // Both lists are complete before a slot is overwritten. With 12 of 52 cards held, slots 0 to
    // 39 get the free cards, the first 12 of those are shuffled and endCard becomes 40.
    int32_t place = 0;
    for (BjCard* card : free)
    {
        ReturnToShoe(*card);
        SetAt(place++, card);
    }
    for (BjCard* card : held)
        SetAt(place++, card);
    const auto freeCount = static_cast<int32_t>(free.size());
    const auto heldCount = static_cast<int32_t>(held.size());
    ShuffleFirst(std::min(heldCount, freeCount));
    nextCard = 0;
    endCard = freeCount;
    shuffleNeeded = true;
    RecountHeldCards(freeCount, dealing);
}

// The card being dealt is counted when it is turned up, like any other.
void BjDeck::RecountHeldCards(int32_t firstHeld, const BjCard* dealing)
{
    count.Reset();
    for (int32_t i = firstHeld; i < Count(); ++i)
        if (CardAt(i) != dealing)
            count.CountCardInPlay(CardAt(i)->GetValue(), CardAt(i)->IsCounted());
    count.Recompute(Count());
    CountChanged();
}

BjCard* BjDeck::DealNext()
{
    if (IsAtEnd())
        return nullptr;
    return CardAt(nextCard++);
}

BjCard* BjDeck::TakeCard(std::span<const BjHand* const> hands)
{
    BjCard* card = DealNext();
    // Reshuffles as the last card leaves, not at the next request. That card is in no hand yet, so
    // it is passed along to keep it out of the free ones.
    if (card && IsAtEnd())
        ReshuffleFreeCards(hands, card);
    return card;
}

bool BjDeck::IsPastShufflePoint(double shufflePoint) const
{
    // A shoe of 312 cards at 75 percent gives 234, so this turns true when nextCard reaches 234.
    return nextCard >= static_cast<int32_t>(Count() * shufflePoint * 0.01);
}

BjCard* BjDeck::FindUndealtCard(uint8_t cardByte) const
{
    constexpr int32_t kHighAce = 14;
    const int32_t place = cardByte & 0x0F;
    const int32_t rank = place == 0 ? kHighAce : place + 1;
    // The byte 0x2C has place 12 and high bits 2, so it asks for rank 13 of suit 1.
    const int32_t suit = (cardByte >> 4) - 1;
    for (int32_t i = 0; i < Count(); ++i)
    {
        BjCard* card = CardAt(i);
        if (card->GetRank() == rank && card->GetSuit() == suit &&
            card->GetHolder() == DravoCard::kNoHolder)
            return card;
    }
    return nullptr;
}

void BjDeck::CountFaceUp(BjCard& card)
{
    // The flag stays set until the card returns to the shoe, so a later turn adds nothing but
    // still refreshes the true count.
    if (!card.IsCounted())
    {
        card.SetCounted(true);
        count.CountCard(card.GetValue());
    }
    count.Recompute(Count());
    CountChanged();
}

void BjDeck::CountChanged()
{
    // Calling an empty std::function throws, and a shoe may have no listener.
    if (countListener)
        countListener();
}
