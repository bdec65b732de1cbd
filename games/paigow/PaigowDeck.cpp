/*
 * Builds the 53-card deck in a fixed order, looks cards up by code and frees them at the end. Four
 * suits of thirteen ranks go in first and the joker last, at the front, which puts it at index 0,
 * the far end from the first card dealt.
 */
#include "games/paigow/PaigowDeck.h"

#include "engine/platform/Random.h"
#include "games/paigow/PaigowCard.h"

namespace
{
constexpr int32_t kSuits = 4;
constexpr int32_t kRanks = 13;
} // namespace

PaigowDeck::PaigowDeck()
{
    GetRandom().Seed(ClockSeed());
    for (int32_t suit = 0; suit < kSuits; ++suit)
        for (int32_t rank = 1; rank <= kRanks; ++rank)
        {
            auto* card = new PaigowCard;
            if (card && !AddCard(card, rank, suit, true))
                delete card;
        }
    auto* joker = new PaigowCard;
    if (joker && AddToFront(joker))
    {
        joker->SetRank(kPaigowAce);
        joker->SetSuit(kPaigowJokerSuit);
        joker->Init();
    }
    else
        delete joker;
    SetTopIndex(kTopIndex);
}

PaigowDeck::~PaigowDeck()
{
    while (Count() > 0)
    {
        // The card leaves the list before it is deleted, so the list never holds a dangling
        // pointer.
        kelObject* card = At(0);
        Remove(card);
        delete card;
    }
}

PaigowCard* PaigowDeck::CardAt(int32_t index) const
{
    return static_cast<PaigowCard*>(At(index));
}

PaigowCard* PaigowDeck::FindCard(PaigowCode code) const
{
    for (int32_t i = 0; i < Count(); ++i)
        if (CardAt(i)->GetCode() == code)
            return CardAt(i);
    return nullptr;
}
