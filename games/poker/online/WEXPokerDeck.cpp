#include "games/poker/online/WEXPokerDeck.h"

#include "games/poker/online/WEXPokerCard.h"
#include "games/poker/table/CardByte.h"
#include "games/poker/table/ExchangeShuffle.h"

namespace
{
constexpr uint8_t kSuits[] = {CardByte::Clubs, CardByte::Diamonds, CardByte::Hearts,
                              CardByte::Spades};
} // namespace

// Built suit by suit and rank by rank, each card put in front, so the list ends with the
// deuce of clubs.
WEXPokerDeck::WEXPokerDeck()
{
    random.Seed(ClockSeed());
    for (uint8_t suit : kSuits)
        for (uint8_t rank = CardByte::Deuce; rank <= CardByte::Ace; ++rank)
        {
            auto* card = new WEXPokerCard(rank, suit);
            card->MakeSprite();
            AddToFront(card);
        }
}

WEXPokerDeck::~WEXPokerDeck()
{
    while (Count() > 0)
    {
        WEXPokerCard* card = CardAt(0);
        Remove(card);
        delete card;
    }
}

void WEXPokerDeck::Shuffle()
{
    ExchangeShuffle(*this, random);
}

WEXPokerCard* WEXPokerDeck::CardAt(int32_t index) const
{
    return static_cast<WEXPokerCard*>(At(index));
}

WEXPokerCard* WEXPokerDeck::FindCard(uint8_t byte) const
{
    for (int32_t i = 0; i < Count(); ++i)
        if (CardAt(i)->GetCardByte() == byte)
            return CardAt(i);
    return nullptr;
}
