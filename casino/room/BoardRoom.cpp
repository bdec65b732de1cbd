/*
 * Keeps the turn marker, the highlight state and the room sounds for rooms that seat characters.
 * Init makes the marker view and the destructor deletes it, stopping the song as well unless the
 * move is one that KeepsSong allows. SetActiveCharacter and SetActiveSeat set the seats' marker
 * flags and stamp the highlight time, while MoveTurnMarker places the view.
 */
#include "casino/room/BoardRoom.h"

#include "casino/characters/BoardCharacter.h"
#include "casino/online/ORVO.h"
#include "casino/room/Game.h"
#include "engine/kel/kelSound.h"
#include "engine/kel/kelView.h"
#include "engine/platform/Sounder.h"
#include "engine/platform/VApplication.h"

#include <chrono>
#include <utility>

namespace
{
// Only rooms 0 to 7 get a turn marker view.
constexpr int32_t kLastTable = 7;
// Where the turn marker stands beside a seat.
constexpr int32_t kMarkerRightHandX = 84;
constexpr int32_t kMarkerLeftHandX = 2;
constexpr int32_t kMarkerY = 70;

// The steady clock does not jump when the system time is set. Cut to 32 bits it wraps after about
// 49.7 days, so compare two times by unsigned subtraction.
uint32_t SystemMilliseconds()
{
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
}
} // namespace

BoardRoom::BoardRoom()
    : roomSound(std::make_unique<kelSound>()), secondRoomSound(std::make_unique<kelSound>())
{
}

// It is defined here, where kelSound is a complete type, because the unique_ptr members need that
// to delete their sounds.
BoardRoom::~BoardRoom()
{
    Sounder* sounder = TheApplication ? TheApplication->GetSounder() : nullptr;
    if (sounder && !KeepsSong())
        sounder->StopSong();
    delete std::exchange(turnMarker, nullptr);
}

bool BoardRoom::KeepsSong()
{
    if (!TheGame)
        return false;
    // The current room number is read as the room being entered, so the game must have changed it
    // before this room is destroyed.
    const int32_t to = TheGame->GetCurrentRoomNumber();
    const int32_t from = TheGame->GetPreviousRoom();
    return (from == Game::kLobby && to == Game::kKenoRoom) ||
           (from == Game::kKenoRoom && to == Game::kLobby);
}

void BoardRoom::Init()
{
    kelRoom::Init();
    const int32_t number = TheGame ? TheGame->GetCurrentRoomNumber() : -1;
    // The turnMarker test keeps a second Init from making another view and losing the first.
    if (number < 0 || number > kLastTable || turnMarker)
        return;
    turnMarker = new kelView;
    turnMarker->SetView(kTurnMarkerView);
    turnMarker->SetCel(0);
    turnMarker->SetPriority(kTurnMarkerPriority);
    turnMarker->Init();
}

void BoardRoom::EjectPlayer(BoardCharacter* character, bool ping)
{
    if (!TheORVOCore || !character || !character->IsHuman())
        return;
    char name[BoardCharacter::kNameSize];
    TheORVOCore->EjectOrPingPlayer(character->CopyName(name, sizeof name), ping);
}

void BoardRoom::SetActiveCharacter(BoardCharacter* character)
{
    // Naming the same character again returns early, so its highlight time does not start over.
    if (character == activeCharacter)
        return;
    if (Game* game = TheCasinoGame())
        for (int32_t seat = 0; seat < Game::kSeats; ++seat)
            if (BoardCharacter* seated = game->GetPlayerRecord(seat)->character)
                seated->SetTurnMarker(0);
    activeCharacter = character;
    if (!character)
        return;
    character->SetTurnMarker(1);
    highlight = 1;
    highlightTime = SystemMilliseconds();
}

// A seat that is empty or out of range, such as -1, clears all the markers and leaves highlight at
// 0. The time is stamped on each call, and activeCharacter is not touched.
void BoardRoom::SetActiveSeat(BoardCharacter* const* characters, int32_t seat)
{
    highlight = 0;
    highlightTime = SystemMilliseconds();
    for (int32_t index = 0; index < Game::kSeats; ++index)
    {
        BoardCharacter* character = characters[index];
        if (!character)
            continue;
        character->SetTurnMarker(index == seat ? 1 : 0);
        if (index == seat)
            highlight = 1;
    }
}

void BoardRoom::MoveTurnMarker(BoardCharacter* character)
{
    if (!turnMarker)
        return;
    if (!character)
    {
        turnMarker->Hide();
        return;
    }
    const int32_t offsetX = character->IsRightHandSeat() ? kMarkerRightHandX : kMarkerLeftHandX;
    turnMarker->MoveTo(character->GetSeatX() + offsetX, character->GetSeatY() + kMarkerY);
    turnMarker->Show();
}
