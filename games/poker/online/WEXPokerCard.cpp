/*
 * Keeps a card's byte and the sprite it owns in step; the sprite is made on first request and
 * deleted with the card.
 */
#include "games/poker/online/WEXPokerCard.h"

#include "games/poker/online/WEXPokerCardActor.h"

#include <utility>

WEXPokerCard::~WEXPokerCard()
{
    delete std::exchange(sprite, nullptr);
}

void WEXPokerCard::SetCardByte(uint8_t value)
{
    card = value;
    if (sprite)
        sprite->UpdateCel();
}

WEXPokerCardActor& WEXPokerCard::MakeSprite()
{
    if (!sprite)
        sprite = new WEXPokerCardActor(*this);
    return *sprite;
}
