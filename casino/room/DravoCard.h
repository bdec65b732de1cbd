#pragma once

#include "engine/kel/kelActor.h"

#include <cstdint>

class kelEvent;

// A playing card on the table, with its rank, suit, face and back pictures and the seat that
// holds it; the player can drag it with the left button. Each card game derives its own card.
// Rank 1 to 13 (ace 1, king 13), 14 for an ace that counts high and for the joker; suit 0 to 3,
// -1 for the joker.
class DravoCard : public kelActor
{
public:
    static constexpr int32_t kNoHolder = -1;

    // Over the card, or anywhere while it is dragged: the right button is taken and does
    // nothing; the left button drags the card, drawn above the other cards meanwhile.
    int32_t HandleEvent(kelEvent& event) override;

    void SetFaceView(int32_t view) { faceView = view; }
    int32_t GetFaceView() const { return faceView; }
    void SetBackView(int32_t view) { backView = view; }
    int32_t GetBackView() const { return backView; }
    void SetRank(int32_t newRank) { rank = newRank; }
    int32_t GetRank() const { return rank; }
    void SetSuit(int32_t newSuit) { suit = newSuit; }
    int32_t GetSuit() const { return suit; }
    void SetHolder(int32_t seat) { holder = seat; }
    int32_t GetHolder() const { return holder; }

    // Picked by the player (pai gow raises picked cards).
    void SetSelected(bool on) { selected = on; }
    bool IsSelected() const { return selected; }
    // Kept by the games' operations that show the face or the back.
    void SetFaceUp(bool on) { faceUp = on; }
    bool IsFaceUp() const { return faceUp; }
    void ClearDealFlags();

    bool IsDragging() const { return dragging; }
    // Where the card stood when the running or last drag began.
    int32_t GetDragOriginX() const { return dragOriginX; }
    int32_t GetDragOriginY() const { return dragOriginY; }

private:
    static constexpr int32_t kDragPriority = 100;

    void BeginDrag(kelEvent& event);
    void EndDrag(kelEvent& event);
    void FollowPointer(const kelEvent& event);

    bool selected = false;
    int32_t dragOriginX = 0;
    int32_t dragOriginY = 0;
    bool dragging = false;
    int32_t faceView = 0;
    int32_t backView = 0;
    // The pointer's place on the card when the drag began.
    int32_t grabX = 0;
    int32_t grabY = 0;
    int32_t priorityBeforeDrag = 0;
    int32_t rank = 0;
    int32_t suit = 0;
    int32_t holder = kNoHolder;
    bool faceUp = false;
};
