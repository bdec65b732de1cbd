/*
 * Draws a card from one picture, face or back. The face cel is worked out from the card's byte,
 * again at each ShowFace, so a byte changed while the card lay face down shows correctly.
 */
#include "games/poker/online/WEXPokerCardActor.h"

#include "engine/kel/kelEvent.h"
#include "games/poker/online/WEXPokerCard.h"

WEXPokerCardActor::WEXPokerCardActor(const WEXPokerCard& card) : card(card)
{
    Init();
    Hide();
    UpdateCel();
}

int32_t WEXPokerCardActor::HandleEvent(kelEvent& event)
{
    return event.claimed;
}

int32_t WEXPokerCardActor::FaceCel(uint8_t card)
{
    int32_t row = 0;
    switch (card & 0xF0)
    {
        case 0x10:
            row = 1;
            break;
        case 0x20:
            row = 2;
            break;
        case 0x30:
            row = 3;
            break;
        default:
            break;
    }
    const int32_t rank = card & 0x0F;
    // A byte of no rank has no face to show.
    if (rank > 12)
        return kBackCel;
    // The ace, rank 12, leads its row: 0x2C gives 13 * 2 + 0 = 26, and 0x10, a deuce, gives 13 + 1
    // = 14.
    const int32_t column = rank == 12 ? 0 : rank + 1;
    return 13 * row + column;
}

void WEXPokerCardActor::UpdateCel()
{
    faceCel = FaceCel(card.GetCardByte());
}

void WEXPokerCardActor::ShowFace()
{
    UpdateCel();
    SetView(kPicture);
    SetCel(faceCel);
    Show();
    faceUp = true;
}

void WEXPokerCardActor::ShowBack(int32_t)
{
    SetView(kPicture);
    SetCel(kBackCel);
    Show();
    faceUp = false;
}
