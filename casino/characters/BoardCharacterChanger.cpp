/*
 * Turns mouse events on a seat's portrait into calls on the seat's character and the current board
 * room. HandleEvent silences the character, opens or closes the room's displays when TheORVOCore
 * is null, then hands the event to kelButton. DoAltAction uses the Shift state stored by the last
 * press.
 */
#include "casino/characters/BoardCharacterChanger.h"

#include "casino/characters/BoardCharacter.h"
#include "casino/online/ORVO.h"
#include "casino/room/BoardRoom.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelHost.h"

namespace
{
// The button has no picture: every look shows the same (missing) cel.
constexpr int32_t kEveryLookCel = 2;

// Null when the current room is of another kind; the callers then leave out the room's part.
BoardRoom* CurrentBoardRoom()
{
    return dynamic_cast<BoardRoom*>(kelCurrentRoom());
}
} // namespace

int32_t BoardCharacterChanger::HandleEvent(kelEvent& event)
{
    if (event.type == kelEvent::kButtonDown)
    {
        owner->StopLipSync();
        shiftHeld = (event.modifiers & kelEvent::kShift) != 0;
    }
    BoardRoom* room = CurrentBoardRoom();
    if (!TheORVOCore && room)
    {
        const bool left = (event.modifiers & kelEvent::kLeftButton) != 0;
        const bool right = (event.modifiers & kelEvent::kRightButton) != 0;
        if (event.type == kelEvent::kButtonDown && ContainsEvent(event) &&
            owner->GetKind() != Character::kOpenSeat && !IsTracking() && !event.claimed)
        {
            if (left)
                room->ShowGamblerStatistics(owner);
            else if (right)
                room->ShowPlayerBets(owner);
        }
        else if (event.type == kelEvent::kButtonUp && IsTracking())
        {
            // The release is not tested for position, so letting go outside the portrait still
            // closes what the press opened.
            if (left)
                room->ClosePopUpPlane();
            else if (right)
                room->ShowPlayerBets(nullptr);
        }
    }
    // The base class comes last, so the tests above see the tracking state from before this event.
    kelButton::HandleEvent(event);
    return 0;
}

void BoardCharacterChanger::Show()
{
    SetLookCels(kEveryLookCel, kEveryLookCel, kEveryLookCel, kEveryLookCel);
    kelButton::Show();
}

// On-line the portrait opens the on-line preferences, which come with the casino's dialogs.
void BoardCharacterChanger::DoAction(int32_t) {}

void BoardCharacterChanger::DoAltAction()
{
    if (BoardRoom* room = CurrentBoardRoom())
        room->EjectPlayer(owner, shiftHeld);
}
