#include "casino/room/DravoDeck.h"

#include "casino/room/DravoCard.h"

#include <algorithm>

// An ace has the first face of its suit whether or not it counts high.
int32_t DravoDeck::FaceViewOf(int32_t rank, int32_t suit)
{
    const int32_t place = rank == kHighAce ? 0 : rank - 1;
    return kFirstFaceView + kCardsInSuit * suit + place;
}

bool DravoDeck::AddCard(DravoCard* card, int32_t rank, int32_t suit, bool acesHigh)
{
    if (!AddToFront(card))
        return false;
    card->SetRank(acesHigh && rank == kAce ? kHighAce : rank);
    card->SetSuit(suit);
    card->SetFaceView(FaceViewOf(rank, suit));
    card->SetBackView(kBackView);
    card->Init();
    return true;
}

// Stopping at -1 keeps an empty deck answering "no card" however often it is dealt from.
DravoCard* DravoDeck::Deal()
{
    auto* card = static_cast<DravoCard*>(At(topIndex));
    if (topIndex >= 0)
        --topIndex;
    return card;
}

void DravoDeck::Shuffle()
{
    ShuffleFirst(Count());
}

// Partners are drawn below count - 1, as the card games have always shuffled: the last card of the
// range is never chosen as a partner and moves only on its own turn.
void DravoDeck::ShuffleFirst(int32_t count)
{
    count = std::min(count, Count());
    // With fewer than two cards nothing can move, and a draw below 0 has no answer.
    if (count < 2)
        return;
    const auto below = static_cast<uint32_t>(count - 1);
    for (int32_t pass = 0; pass < kShufflePasses; ++pass)
        for (int32_t i = 0; i < count; ++i)
            Swap(i, static_cast<int32_t>(random.Next(below)));
}

void DravoDeck::Swap(int32_t a, int32_t b)
{
    kelObject* first = At(a);
    SetAt(a, At(b));
    SetAt(b, first);
}
