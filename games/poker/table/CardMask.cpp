/*
 * Tracks cards as bits, one word per suit with bit 0 for the deuce and bit 12 for the ace, so a
 * repeated suited card is held once, while wild and semi-wild cards are counted. Adding, removing
 * and testing look at the rank nibble first and reach a suit's word through SuitWord. TakeNext
 * empties the mask as it walks it, so a caller that still needs the cards must walk a copy.
 */
#include "games/poker/table/CardMask.h"

#include "games/poker/table/CardSet.h"

#include <bit>

void CardMask::Reset()
{
    *this = CardMask();
}

void CardMask::Fill()
{
    spades = hearts = diamonds = clubs = kAllRanks;
    semiWildCount = wildCount = 0;
}

uint16_t& CardMask::SuitWord(uint8_t suit)
{
    // Casting const away is allowed here because this overload runs only on a non-const mask.
    return const_cast<uint16_t&>(static_cast<const CardMask*>(this)->SuitWord(suit));
}

const uint16_t& CardMask::SuitWord(uint8_t suit) const
{
    switch (suit)
    {
        case CardByte::Spades:
            return spades;
        case CardByte::Hearts:
            return hearts;
        case CardByte::Diamonds:
            return diamonds;
        default:
            return clubs;
    }
}

// A byte without a rank is no card and changes nothing; the counts neither wrap nor go below 0.
void CardMask::AddCard(CardByte card)
{
    const uint8_t rank = card.GetRank();
    // The comparison adds 1 below the limit and 0 at it, so a count of 255 stays 255.
    if (rank == CardByte::WildCard)
        wildCount += wildCount < kMaxCount;
    else if (rank == CardByte::SemiWildCard)
        semiWildCount += semiWildCount < kMaxCount;
    else if (rank != CardByte::NoRank)
        SuitWord(card.GetSuit()) |= static_cast<uint16_t>(1u << rank);
}

void CardMask::RemoveCard(CardByte card)
{
    // Removing a suited card that is absent changes nothing.
    const uint8_t rank = card.GetRank();
    if (rank == CardByte::WildCard)
        wildCount -= wildCount > 0;
    else if (rank == CardByte::SemiWildCard)
        semiWildCount -= semiWildCount > 0;
    else if (rank != CardByte::NoRank)
        SuitWord(card.GetSuit()) &= static_cast<uint16_t>(~(1u << rank));
}

void CardMask::AddCards(const CardSet& cards)
{
    for (int i = 0; i < cards.Count(); ++i)
        AddCard(cards.At(i));
}

void CardMask::RemoveCards(const CardSet& cards)
{
    for (int i = 0; i < cards.Count(); ++i)
        RemoveCard(cards.At(i));
}

bool CardMask::Contains(CardByte card) const
{
    const uint8_t rank = card.GetRank();
    if (rank == CardByte::WildCard)
        return wildCount > 0;
    if (rank == CardByte::SemiWildCard)
        return semiWildCount > 0;
    return rank != CardByte::NoRank && (SuitWord(card.GetSuit()) >> rank & 1) != 0;
}

bool CardMask::TakeNext(CardByte& card)
{
    static constexpr uint8_t order[] = {CardByte::Spades, CardByte::Hearts, CardByte::Diamonds,
                                        CardByte::Clubs};
    for (uint8_t suit : order)
    {
        uint16_t& word = SuitWord(suit);
        if (word == 0)
            continue;
        const int rank = std::countr_zero(word);
        // Clears the lowest set bit: 0x14 holds the four and the six, gives rank 2 and becomes
        // 0x10.
        word &= static_cast<uint16_t>(word - 1);
        card.Compose(static_cast<uint8_t>(rank), suit);
        return true;
    }
    if (semiWildCount > 0)
    {
        --semiWildCount;
        card = CardByte::SemiWild;
        return true;
    }
    if (wildCount > 0)
    {
        --wildCount;
        card = CardByte::Wild;
        return true;
    }
    return false;
}
