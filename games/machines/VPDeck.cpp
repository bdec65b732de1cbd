/*
 * Builds the card objects of one machine, deletes them with the deck, and finds the object that
 * stands for a card the rules have dealt.
 */
#include "games/machines/VPDeck.h"

#include "games/machines/VPCard.h"

namespace
{
constexpr int32_t kSuits = 4;
constexpr int32_t kRanks = 13;
} // namespace

VPDeck::VPDeck(VPMachine* machine, bool withJoker)
{
    for (int32_t suit = 0; suit < kSuits; ++suit)
        for (int32_t rank = 1; rank <= kRanks; ++rank)
        {
            auto* card = new VPCard(machine);
            if (!AddCard(card, rank, suit, true))
                delete card;
        }
    if (!withJoker)
        return;
    // The joker joins at the front without a rank or suit; it gets 20 and -1 afterwards, the
    // values by which Find matches it.
    auto* joker = new VPCard(machine);
    if (!AddToFront(joker))
    {
        delete joker;
        return;
    }
    joker->SetRank(VPKinds::kJokerRank);
    joker->SetSuit(VPKinds::kJokerSuit);
    joker->Init();
}

VPDeck::~VPDeck()
{
    // Each card leaves the deck before it is deleted, so the deck holds no dangling pointer.
    while (Count() > 0)
    {
        kelObject* card = At(0);
        Remove(card);
        delete card;
    }
}

VPCard* VPDeck::CardAt(int32_t index) const
{
    return static_cast<VPCard*>(At(index));
}

VPCard* VPDeck::Find(VPHandCards::Card card) const
{
    for (int32_t index = 0; index < Count(); ++index)
    {
        VPCard* held = CardAt(index);
        if (held->GetRank() == card.rank && held->GetSuit() == card.suit)
            return held;
    }
    return nullptr;
}
