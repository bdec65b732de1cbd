/*
 * Stands in for a screen with a centred label that names it, and leads back to the lobby from
 * rooms that have no table. Init makes the label; after that HandleEvent and Update each watch for
 * a reason to leave, a click or the end of the waiting time, and both ask ReturnsByItself first.
 */
#include "casino/UnbuiltRoom.h"

#include "casino/Game.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelText.h"
#include "online/ORVO.h"

#include <string>
#include <utility>

namespace
{
struct ScreenName
{
    int32_t room;
    const char* name;
};
constexpr ScreenName kScreenNames[] = {
    {Game::kLobby, "The lobby"},
    {Game::kCharacterRoom, "The character room"},
    {Game::kOpeningRoom, "The opening"},
    {Game::kCreditsRoom, "The credits"},
};
constexpr int32_t kLabelWidth = 400;
constexpr int32_t kLabelHeight = 40;
constexpr int32_t kLabelX = 120;
constexpr int32_t kLabelY = 200;
constexpr int32_t kLabelPriority = 500;
// Light letters, since the room has no picture yet.
constexpr int32_t kLabelFont = 32;
} // namespace

UnbuiltRoom::UnbuiltRoom(int32_t roomNumber) : roomNumber(roomNumber)
{
    // Off-line play starts again in the lobby.
    if (roomNumber == Game::kLobby)
    {
        delete TheORVOCore;
        // Must become null too, since a non-null pointer is what other code takes as being
        // on-line.
        TheORVOCore = nullptr;
    }
}

UnbuiltRoom::~UnbuiltRoom()
{
    delete std::exchange(label, nullptr);
}

const char* UnbuiltRoom::ScreenNameOf(int32_t number)
{
    for (const ScreenName& screen : kScreenNames)
        if (screen.room == number)
            return screen.name;
    // Rooms outside the list are taken to be games. The result must not be null, because Init
    // builds a std::string from it.
    return Game::GameNameOf(number);
}

bool UnbuiltRoom::ReturnsByItself() const
{
    // The lobby itself must not return, or it would keep requesting itself. Numbers from 0 up to
    // just below kCharacterRoom stay as well.
    return roomNumber != Game::kLobby && (roomNumber < 0 || roomNumber >= Game::kCharacterRoom);
}

void UnbuiltRoom::Init()
{
    CasinoRoom::Init();
    label = new kelText;
    label->SetText((std::string(ScreenNameOf(roomNumber)) + " is not built yet").c_str());
    label->Init();
    label->SetFont(kLabelFont);
    label->SetAlignment(kelText::kAlignCentre | kelText::kAlignMiddle);
    label->SetWidth(kLabelWidth);
    label->SetHeight(kLabelHeight);
    label->MoveTo(kLabelX, kLabelY);
    label->SetPriority(kLabelPriority);
    label->Show();
}

int32_t UnbuiltRoom::HandleEvent(kelEvent& event)
{
    const int32_t claimed = CasinoRoom::HandleEvent(event);
    // The base room goes first, so a click it has claimed does not also leave the screen.
    if (!claimed && !event.claimed && event.type == kelEvent::kButtonDown && ReturnsByItself())
        TheGame->RequestRoom(Game::kLobby);
    return claimed;
}

void UnbuiltRoom::Update()
{
    CasinoRoom::Update();
    // The count advances only in rooms that return by themselves, and the test for equality makes
    // the request once, at the 180th update.
    if (ReturnsByItself() && ++ticksShown == kReturnTicks)
        TheGame->RequestRoom(Game::kLobby);
}
