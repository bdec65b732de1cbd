/*
 * Keeps up to five cards in rising rank order by putting each one straight into its place.
 */
#include "games/machines/VPHandCards.h"

void VPHandCards::AddSorted(Card card)
{
    if (count == kSize)
        return;
    // With 5 and 9 held, another 5 goes to the front, while another 9 goes after the first 9.
    if (count == 0 || card.rank <= cards[0].rank)
    {
        InsertAt(0, card);
        return;
    }
    int32_t after = count - 1;
    while (cards[after].rank > card.rank)
        --after;
    InsertAt(after + 1, card);
}

void VPHandCards::Append(Card card)
{
    if (count < kSize)
        cards[count++] = card;
}

VPHandCards VPHandCards::Sorted(const Card* source, int32_t cardCount)
{
    VPHandCards hand;
    for (int32_t i = 0; i < cardCount; ++i)
        hand.AddSorted(source[i]);
    return hand;
}

void VPHandCards::InsertAt(int32_t index, Card card)
{
    for (int32_t i = count; i > index; --i)
        cards[i] = cards[i - 1];
    cards[index] = card;
    ++count;
}
