/*
 * Blackens the screen for the opening and starts the script that leads to the first room. A click
 * or key does not change rooms itself: it sets Skip, which the script reads.
 */
#include "casino/lobby/RoomIntro.h"

#include "casino/lobby/RoomIntroScript.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelPlane.h"

namespace
{
constexpr uint32_t kBlack = 0;
constexpr int32_t kScreenWidth = 640;
constexpr int32_t kScreenHeight = 480;
} // namespace

bool RoomIntro::Skip = false;

RoomIntro::RoomIntro()
{
    SetPic(kPicture);
    // Skip is static, so a value left from an earlier opening must be cleared here.
    Skip = false;
}

void RoomIntro::Init()
{
    kelRoom::Init();
    if (kelPlane* base = GetBasePlane())
    {
        base->SetFill(true, kBlack);
        base->FillRect(Rect{0, 0, kScreenWidth, kScreenHeight});
    }
    SetScript(new RoomIntroScript);
}

int32_t RoomIntro::HandleEvent(kelEvent& event)
{
    if (event.type == kelEvent::kButtonUp || event.type == kelEvent::kCharacter)
        Skip = true;
    return kelRoom::HandleEvent(event);
}
