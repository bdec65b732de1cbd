/*
 * Creates and owns the 52 cards, takes each one's identity from its list position, and shuffles by
 * exchanging positions. The global game, which may be absent, decides how aces rank.
 */
#include "games/poker/table/Deck.h"

#include "games/poker/table/Card.h"
#include "games/poker/table/ExchangeShuffle.h"
#include "games/poker/table/PokerGame.h"

#include <algorithm>

namespace
{
constexpr int32_t kRanks = 13;
constexpr int32_t kSuits = 4;
constexpr int32_t kHighestValue = 10;
constexpr int32_t kAceValue = 11;
constexpr int32_t kAceHighIndex = 13;
} // namespace

Deck::Deck()
{
    random.Seed(ClockSeed());
    for (int32_t i = 0; i < kCards; ++i)
        AddToFront(new Card);
    SetCardValues();
}

Deck::~Deck()
{
    // Each card leaves the list before it is deleted, so the list holds no pointer to a freed
    // card.
    while (Count() > 0)
    {
        Card* card = CardAt(0);
        Remove(card);
        delete card;
    }
}

Card* Deck::CardAt(int32_t index) const
{
    return static_cast<Card*>(At(index));
}

void Deck::SetCardValues()
{
    // Numbers follow the current positions, so a call after a shuffle renumbers the cards where
    // they lie.
    const bool lowball = ThePokerGame && ThePokerGame->IsLowballVariant();
    for (int32_t suit = 0; suit < kSuits; ++suit)
        for (int32_t rank = 0; rank < kRanks; ++rank)
        {
            Card* card = CardAt(kRanks * suit + rank);
            if (!card)
                continue;
            card->SetValue(std::min(rank + 1, kHighestValue));
            card->SetRankIndex(rank);
            card->SetNumber(kRanks * suit + rank);
            // An ace replaces the value 1 set above; index 13 puts it over the king's 12, index 0
            // below the deuce's 1.
            if (rank == 0)
            {
                card->SetValue(kAceValue);
                card->SetRankIndex(lowball ? 0 : kAceHighIndex);
            }
        }
}

void Deck::Shuffle()
{
    if (ThePokerGame)
        ThePokerGame->ResetDeckIndex();
    ExchangeShuffle(*this, random);
}
