/*
 * Lets the player drag a card: the press notes where the pointer holds it and raises its priority,
 * moves carry it along, and the release sets it down and restores the old priority. Press and
 * release are claimed, the moves between them are not.
 */
#include "casino/room/DravoCard.h"

#include "engine/kel/kelEvent.h"

void DravoCard::ClearDealFlags()
{
    selected = false;
    faceUp = false;
}

int32_t DravoCard::HandleEvent(kelEvent& event)
{
    if (event.claimed || !(dragging || ContainsEvent(event)))
        return event.claimed;
    const bool left = (event.modifiers & kelEvent::kLeftButton) != 0;
    switch (event.type)
    {
        case kelEvent::kButtonDown:
            if (event.modifiers & kelEvent::kRightButton)
                event.claimed = 1;
            else if (left && !dragging)
                BeginDrag(event);
            break;
        case kelEvent::kButtonUp:
            if (left && dragging)
                EndDrag(event);
            break;
        case kelEvent::kMouseMove:
            if (dragging)
                FollowPointer(event);
            break;
    }
    return event.claimed;
}

void DravoCard::BeginDrag(kelEvent& event)
{
    priorityBeforeDrag = GetPriority();
    dragOriginX = GetX();
    dragOriginY = GetY();
    // With the card at x 100 and the pointer at 130, grabX is 30; a move to 150 then puts the card
    // at 120.
    grabX = event.x - dragOriginX;
    grabY = event.y - dragOriginY;
    SetPriority(kDragPriority);
    dragging = true;
    event.claimed = 1;
}

void DravoCard::EndDrag(kelEvent& event)
{
    SetPriority(priorityBeforeDrag);
    FollowPointer(event);
    dragging = false;
    event.claimed = 1;
}

void DravoCard::FollowPointer(const kelEvent& event)
{
    MoveTo(event.x - grabX, event.y - grabY);
}
