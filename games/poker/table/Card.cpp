/*
 * Shows a deck card by its face or its back on one sprite, made hidden at first need and reused
 * afterwards.
 */
#include "games/poker/table/Card.h"

#include "games/poker/table/CardView.h"

#include <utility>

Card::~Card()
{
    delete std::exchange(sprite, nullptr);
}

void Card::EnsureSprite()
{
    if (sprite)
        return;
    sprite = new CardView;
    sprite->Hide();
    sprite->SetView(kPicture);
    sprite->SetCel(0);
    sprite->Init();
}

void Card::ShowFace()
{
    EnsureSprite();
    sprite->SetView(kPicture);
    // Cels follow the card number, so number 13 shows cel 13, the ace of clubs.
    sprite->SetCel(number);
    sprite->SetPriority(kFacePriority);
    sprite->Show();
}

void Card::ShowBack(int32_t raised)
{
    EnsureSprite();
    sprite->SetView(kPicture);
    sprite->SetCel(kBackCel);
    sprite->SetPriority(raised ? kRaisedBackPriority : kLoweredBackPriority);
    sprite->Show();
}
