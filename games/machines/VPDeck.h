#pragma once

#include "casino/room/DravoDeck.h"
#include "games/machines/VPHandCards.h"

class VPCard;
class VPMachine;

// The card objects of one machine: 52, or 53 with the joker. The order of the deal is the
// rules' own (VPPlay shuffles and deals); the deck gives the card object of each card dealt.
class VPDeck : public DravoDeck
{
public:
    VPDeck(VPMachine* machine, bool withJoker);
    ~VPDeck() override;

    // Null for a card the deck does not hold.
    VPCard* Find(VPHandCards::Card card) const;
    VPCard* CardAt(int32_t index) const;
};
