#pragma once

#include "games/poker/table/CardByte.h"
#include "games/poker/table/CardMask.h"
#include "games/poker/table/CardSet.h"

#include <array>

// The cards of a mask in the order CardMask::TakeNext hands them out, taken once so that the
// analysis loops walk an array instead of copying masks. Choosing the i-th card and then a later
// one gives every unordered pair (or triple) in the order of taking the first card from the mask
// and the next from what remains.
class UnseenCards
{
public:
    // 52 cards, the semi-wild and the wild cards a mask may count.
    static constexpr int kMaxCards = 64;

    explicit UnseenCards(CardMask mask)
    {
        for (CardByte card; size < kMaxCards && mask.TakeNext(card);)
            cards[size++] = card;
    }

    // The 52-card deck less the cards seen.
    static CardMask DeckWithout(const CardSet& seen, const CardSet& alsoSeen = CardSet())
    {
        CardMask mask;
        mask.Fill();
        mask.RemoveCards(seen);
        mask.RemoveCards(alsoSeen);
        return mask;
    }

    int Count() const { return size; }
    CardByte At(int index) const { return cards[index]; }

    // Calls visit() once for every choice of k (0 to 3) cards, written to out[0] .. out[k-1].
    template <typename Visit> void ForEachChoice(int k, CardByte* out, Visit&& visit) const
    {
        Choose(k, 0, out, visit);
    }

private:
    template <typename Visit> void Choose(int k, int from, CardByte* out, Visit& visit) const
    {
        if (k <= 0)
        {
            visit();
            return;
        }
        for (int i = from; i < size; ++i)
        {
            *out = cards[i];
            Choose(k - 1, i + 1, out + 1, visit);
        }
    }

    std::array<CardByte, kMaxCards> cards{};
    int size = 0;
};
