/*
 * Shows a seat's plate with two text lines and a turn marker, each made the first time it is
 * needed and owned by the plaque. Parts are placed from the plaque's position at the time of the
 * call, so they have to be placed again after it moves; Show does that for the lines. A line set
 * while the plaque is hidden is prepared but appears only with the next Show. Off-line, a press
 * and its release are joined into one click for the room.
 */
#include "casino/characters/Plaque.h"

#include "casino/characters/BoardCharacter.h"
#include "casino/online/ORVO.h"
#include "casino/room/BoardRoom.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelForward.h"
#include "engine/kel/kelHost.h"
#include "engine/kel/kelProp.h"
#include "engine/kel/kelText.h"

#include <utility>

namespace
{
constexpr int32_t kLineFont = 4;
constexpr int32_t kFlaggedLineFont = 3;
constexpr int32_t kLineHeight = 20;
constexpr int32_t kLinePriorityAbove = 10;
constexpr int32_t kAlignCentred = kelText::kAlignCentre | kelText::kAlignMiddle;
// The first line, and how much narrower than the plaque it is.
constexpr int32_t kNameX = 18;
constexpr int32_t kNameY = 12;
constexpr int32_t kNameNarrower = 30;
// Where a seat move leaves the first line until the plaque is shown again.
constexpr int32_t kMovedNameX = 10;
constexpr int32_t kMovedNameY = 8;
constexpr int32_t kSecondX = 6;
constexpr int32_t kSecondY = 29;
constexpr int32_t kSecondNarrower = 6;
// The turn marker stands above and left of the plaque.
constexpr int32_t kMarkerX = -35;
constexpr int32_t kMarkerY = -55;
constexpr int32_t kMarkerPriority = 1000;
constexpr int32_t kMarkerPeriod = 6;
} // namespace

Plaque::Plaque(BoardCharacter* owner) : owner(owner)
{
    SetPixelHit(true);
}

Plaque::~Plaque()
{
    // Each pointer is cleared before its part is deleted, so nothing that runs during the deletion
    // can reach the part through it.
    delete std::exchange(turnMarker, nullptr);
    delete std::exchange(firstLine, nullptr);
    delete std::exchange(secondLine, nullptr);
}

// Drops the pointer without deleting the part. The destructor then leaves that part alone, and the
// next call that needs it makes a new one.
void Plaque::ForgetPart(kelFeature* part)
{
    if (part == turnMarker)
        turnMarker = nullptr;
    if (part == firstLine)
        firstLine = nullptr;
    if (part == secondLine)
        secondLine = nullptr;
}

// The line comes back without text, position or width and not yet initialised; the caller supplies
// these and then calls Init.
kelText* Plaque::MakeLine()
{
    auto* line = new kelText;
    line->SetOwner(this);
    line->SetPlane(plane);
    line->SetFont(kLineFont);
    line->SetHeight(kLineHeight);
    line->SetAlignment(kAlignCentred);
    return line;
}

void Plaque::SetName(const char* text)
{
    // Place, width and priority are set only when the line is made, so a later call changes just
    // the text and leaves a moved line where it is. For a plaque at (100, 200) the line starts at
    // (118, 212).
    if (!firstLine)
    {
        firstLine = MakeLine();
        firstLine->MoveTo(GetX() + kNameX, GetY() + kNameY);
        firstLine->SetWidth(GetWidth() - kNameNarrower);
        firstLine->SetPriority(GetPriority() + kLinePriorityAbove);
    }
    firstLine->SetTextTruncated(text);
    if (!firstLine->IsInitialised())
        firstLine->Init();
    if (IsVisible())
        firstLine->Show();
}

void Plaque::SetSecondLine(const char* text)
{
    if (!secondLine)
        secondLine = MakeLine();
    secondLine->SetTextTruncated(text);
    // The font is chosen on every call because the seat's on-line flag may have changed since the
    // last one.
    secondLine->SetFont(SecondLineFont());
    if (!secondLine->IsInitialised())
        secondLine->Init();
    secondLine->MoveTo(GetX() + kSecondX, GetY() + kSecondY);
    secondLine->SetWidth(GetWidth() - kSecondNarrower);
    secondLine->SetHeight(kLineHeight);
    secondLine->SetAlignment(kAlignCentred);
    secondLine->SetPriority(GetPriority() + kLinePriorityAbove);
    if (IsVisible())
        secondLine->Show();
}

int32_t Plaque::SecondLineFont() const
{
    return TheORVOCore && TheORVOCore->GetSeatPlaqueFlag(owner) ? kFlaggedLineFont : kLineFont;
}

void Plaque::ShowTurnMarker()
{
    // A request made while the plaque is hidden is dropped, not remembered: Show does not create a
    // marker later.
    if (turnMarker || !IsVisible())
        return;
    turnMarker = new kelProp;
    turnMarker->SetOwner(this);
    turnMarker->SetPlane(plane);
    turnMarker->SetView(kTurnMarkerView);
    turnMarker->Init();
    // A plaque at (100, 200) puts the marker at (65, 145).
    turnMarker->MoveTo(GetX() + kMarkerX, GetY() + kMarkerY);
    turnMarker->SetPriority(kMarkerPriority);
    turnMarker->Show();
    turnMarker->SetCyclePeriod(kMarkerPeriod);
    turnMarker->SetCycle(new kelForward);
}

void Plaque::RemoveTurnMarker()
{
    if (!turnMarker)
        return;
    // The cycle is taken off first, so nothing is animating the marker when it is hidden and
    // deleted.
    turnMarker->SetCycle(nullptr);
    turnMarker->Hide();
    delete std::exchange(turnMarker, nullptr);
}

void Plaque::PlaceFirstLineForMove()
{
    if (firstLine)
        firstLine->MoveTo(GetX() + kMovedNameX, GetY() + kMovedNameY);
}

void Plaque::Show()
{
    kelView::Show();
    if (firstLine)
    {
        // Undoes PlaceFirstLineForMove: for a plaque at (100, 200) the line goes from (110, 208)
        // back to (118, 212).
        firstLine->MoveTo(GetX() + kNameX, GetY() + kNameY);
        firstLine->Show();
    }
    if (secondLine)
    {
        secondLine->Show();
        secondLine->MoveTo(GetX() + kSecondX, GetY() + kSecondY);
    }
}

void Plaque::Hide()
{
    kelView::Hide();
    if (firstLine)
        firstLine->Hide();
    if (secondLine)
        secondLine->Hide();
    if (turnMarker)
    {
        // The marker is stopped and hidden but not deleted, so HasTurnMarker still answers true;
        // RemoveTurnMarker is what gets rid of it.
        turnMarker->SetCycle(nullptr);
        turnMarker->Hide();
    }
}

int32_t Plaque::HandleEvent(kelEvent& event)
{
    if (TheORVOCore)
        return event.claimed;
    // Only an unclaimed press on the plaque starts a click, and claiming it keeps it from counting
    // as unclaimed for later handlers.
    if (event.type == kelEvent::kButtonDown && !pressed && !event.claimed && owner &&
        ContainsEvent(event))
    {
        pressed = 1;
        event.claimed = 1;
    }
    else if (event.type == kelEvent::kButtonUp && pressed)
    {
        // The press is forgotten even when the current room is no BoardRoom and the click goes
        // nowhere. The release is not tested for position, so letting go outside the plaque still
        // completes the click.
        pressed = 0;
        if (auto* room = dynamic_cast<BoardRoom*>(kelCurrentRoom()))
            room->OnPlaqueClicked(room->GetGamblerOfCharacter(owner), event.x, event.y);
    }
    return event.claimed;
}
