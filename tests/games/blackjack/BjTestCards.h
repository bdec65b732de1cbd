#pragma once

#include "games/blackjack/BjCard.h"
#include "games/blackjack/BjHand.h"

#include <memory>
#include <vector>

// Cards outside any shoe, by rank (1 an ace, 11 to 13 the faces), dealt into hands the way the
// table deals them: placed, added and turned up.
class BjTestCards
{
public:
    BjCard* Make(int rank, int suit = 0)
    {
        owned.push_back(std::make_unique<BjCard>(nullptr));
        BjCard* card = owned.back().get();
        card->SetRank(rank == 1 ? 14 : rank);
        card->SetSuit(suit);
        return card;
    }

    void Deal(BjHand& hand, const std::vector<int>& ranks, bool faceUp = true)
    {
        for (int rank : ranks)
        {
            BjCard* card = Make(rank);
            hand.NextCardPosition();
            card->MoveTo(hand.GetNextCardX(), hand.GetNextCardY());
            hand.AddCard(card);
            if (faceUp)
                card->ShowFace();
            else
                card->ShowBack();
        }
    }

private:
    std::vector<std::unique_ptr<BjCard>> owned;
};
