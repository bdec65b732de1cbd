#pragma once

#include "casino/room/DravoCard.h"

#include <cstdint>

class BjDeck;
class kelEvent;

// A card of the blackjack shoe. It knows which picture each seat draws it with, and it counts
// itself into its shoe's card count the first time it is turned face up after a shuffle.
class BjCard : public DravoCard
{
public:
    static constexpr int32_t kDealerSeat = 4;
    // Of every card picture: the faces (rank - 1) + 13 x suit with the ace as rank 1, then the
    // back.
    static constexpr int32_t kBackCel = 53;
    static constexpr int32_t kSidewaysView = 5008;
    // Every seat's cards lie flat in this view.
    static constexpr int32_t kFlatView = 2013;

    explicit BjCard(BjDeck* shoe) : shoe(shoe) {}

    // Cards are not clickable.
    int32_t HandleEvent(kelEvent& event) override;

    // Holder -1 is the card's own holder.
    void ShowBack(int32_t forHolder = kNoHolder);
    // The face, turned sideways for a double-down card, then the count.
    void ShowFace(int32_t forHolder = kNoHolder);

    int32_t GetValue() const;
    // For the advice: 0 for an ace, else rank - 1, in the low four bits; the suit in the high.
    uint8_t GetCardByte() const;

    void SetCounted(bool on) { counted = on; }
    bool IsCounted() const { return counted; }
    void SetSideways(bool on) { sideways = on; }
    bool IsSideways() const { return sideways; }

    // The picture of a seat's cards: perspective pictures lean towards the seat.
    static int32_t ViewForSeat(int32_t seat, bool perspective);

private:
    int32_t FaceCel() const;
    void ShowPicture(int32_t pictureView, int32_t pictureCel, bool faceUp);

    BjDeck* shoe;
    bool counted = false;
    bool sideways = false;
};
