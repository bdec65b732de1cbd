#pragma once

#include "casino/room/DravoCard.h"
#include "games/paigow/PaigowCode.h"

#include <cstdint>

class kelView;

// A pai gow card: drawn in the card view of the seat that holds it, perspective or flat, with
// a hint marker that the practice hint and the tutor show. Rank 2 to 14 (every ace high); the
// joker is rank 14, suit -1.
class PaigowCard : public DravoCard
{
public:
    static constexpr int32_t kHintView = 101001;
    static constexpr int32_t kFlatView = 2013;
    static constexpr int32_t kJokerCel = 52;
    static constexpr int32_t kBackCel = 53;
    // Seats 0 to 3 are the players', seat 4 the dealer's.
    static constexpr int32_t kSeats = 5;
    static constexpr int32_t kPlayerSeats = 4;

    struct Offset
    {
        int32_t x;
        int32_t y;
    };

    ~PaigowCard() override;

    void Init() override;
    // Over the card: the left button chooses or un-chooses it for the two-card hand while its
    // seat sets its hand; Enter confirms two chosen cards not yet checked.
    int32_t HandleEvent(kelEvent& event) override;

    void ShowBack(int32_t seat);
    void ShowFace(int32_t seat);
    void ShowHintMarker(int32_t seat);
    void Reset();
    // Moves the card and its hint marker together.
    void MoveBy(int32_t dx, int32_t dy);

    PaigowCode GetCode() const { return PaigowMakeCode(GetRank(), GetSuit()); }
    int32_t FaceCel() const;
    kelView* GetHintMarker() const { return hintMarker; }

    // The room's choice of card pictures, for every card and hand.
    static void UsePerspectiveCards(bool on) { perspective = on; }
    static bool IsPerspective() { return perspective; }
    static int32_t SeatView(int32_t seat);

protected:
    void ForgetPart(kelFeature* part) override;

private:
    static constexpr int32_t kCardsInSuit = 13;

    void OnButtonDown(kelEvent& event);
    void OnEnter(kelEvent& event);

    static inline bool perspective = false;
    kelView* hintMarker = nullptr;
};
