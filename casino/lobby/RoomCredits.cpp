/*
 * Shows the credits in three layered views and returns to the lobby on a click or key. Init
 * creates the views and gives the credits view to the script, which places, shows and scrolls it.
 * The room keeps ownership of all three and restores the window title when it closes.
 */
#include "casino/lobby/RoomCredits.h"

#include "casino/lobby/RoomCreditsScript.h"
#include "casino/room/Game.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelView.h"

#include <utility>

namespace
{
constexpr int32_t kCreditsPriority = 10;
constexpr int32_t kThirdPriority = 20;
constexpr int32_t kFramePriority = 30;

kelView* MakeView(int32_t view, int32_t priority)
{
    auto* made = new kelView;
    made->SetView(view);
    made->InitAt(0, 0, priority);
    return made;
}
} // namespace

RoomCredits* RoomCredits::Current = nullptr;

RoomCredits::RoomCredits()
{
    TheCasinoGame()->SetWindowTitle("Credits");
    SetPic(kPicture);
    Current = this;
}

RoomCredits::~RoomCredits()
{
    delete std::exchange(credits, nullptr);
    delete std::exchange(frame, nullptr);
    delete std::exchange(third, nullptr);
    if (TheCasinoGame())
        TheCasinoGame()->SetWindowTitle(nullptr);
    Current = nullptr;
}

void RoomCredits::Init()
{
    kelRoom::Init();
    credits = MakeView(kCreditsView, kCreditsPriority);
    // Stays hidden until the script's first state has moved it to its starting place.
    credits->Hide();
    frame = MakeView(kFrameView, kFramePriority);
    frame->Show();
    third = MakeView(kThirdView, kThirdPriority);
    third->Show();
    SetScript(new RoomCreditsScript(credits));
}

int32_t RoomCredits::HandleEvent(kelEvent& event)
{
    const bool leaves = event.type == kelEvent::kButtonUp || event.type == kelEvent::kCharacter;
    // Only an unclaimed event on the room's own base plane leaves. It is claimed before the base
    // class sees it.
    if (leaves && !event.claimed && event.plane == GetBasePlane())
    {
        TheCasinoGame()->RequestRoom(Game::kLobby);
        event.claimed = 1;
    }
    return kelRoom::HandleEvent(event);
}
