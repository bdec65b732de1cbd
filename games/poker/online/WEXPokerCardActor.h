#pragma once

#include "engine/kel/kelActor.h"

#include <cstdint>

class WEXPokerCard;

// The sprite of an on-line table's card: its face or its back, from the card picture. Clicks
// pass through it to the table beneath.
class WEXPokerCardActor : public kelActor
{
public:
    static constexpr int32_t kPicture = 100001;
    static constexpr int32_t kBackCel = 53;

    explicit WEXPokerCardActor(const WEXPokerCard& card);

    int32_t HandleEvent(kelEvent& event) override;

    // The face cel of a card byte: a row a suit (spades, clubs, diamonds, hearts), each row from
    // the ace up to the king.
    static int32_t FaceCel(uint8_t card);
    void UpdateCel();
    void ShowFace();
    // The flag is the callers' and changes nothing.
    void ShowBack(int32_t flag);

    bool IsFaceUp() const { return faceUp; }
    int32_t GetFaceCel() const { return faceCel; }

private:
    const WEXPokerCard& card;
    int32_t faceCel = 0;
    bool faceUp = false;
};
