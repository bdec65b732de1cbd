#include "casino/online/RoomORVOScript.h"

#include "casino/online/ORVO.h"
#include "casino/online/RoomORVO.h"
#include "casino/room/Game.h"
#include "engine/kel/ShowMessageBox.h"
#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "engine/platform/SystemMessageBox.h"
#include "engine/platform/VApplication.h"
#include "engine/platform/Window.h"

#include <string>

namespace
{
constexpr int32_t kWaitingView = 25086;
constexpr int32_t kWaitingViewPriority = 1;
constexpr int32_t kStatusPriority = 10;
constexpr int32_t kStatusFont = 2;
constexpr int32_t kStatusWidth = 210;
constexpr int32_t kStatusHeight = 25;
// The seat kind of a seat the service fills.
constexpr uint8_t kNetworkSeat = 2;

void SetStatus(const char* text)
{
    if (RoomORVO::Status)
        RoomORVO::Status->SetText(text);
}
} // namespace

void RoomORVOScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    switch (newState)
    {
        case kSetUp:
            return SetUp();
        case kWaiting:
            return Wait();
        case kGameStart:
            return StartGame();
        case kLeaving:
            return Leave();
        default:
            return;
    }
}

void RoomORVOScript::SetUp()
{
    auto* picture = new kelView;
    picture->SetView(kWaitingView);
    picture->SetPriority(kWaitingViewPriority);
    picture->Init();
    picture->CenterInPlane();
    picture->Show();
    RoomORVO::Picture = picture;

    auto* status = new kelText;
    status->SetPriority(kStatusPriority);
    status->Init();
    status->SetFont(kStatusFont);
    status->SetWidth(kStatusWidth);
    status->SetHeight(kStatusHeight);
    status->SetAlignment(kelText::kAlignCentre | kelText::kAlignMiddle);
    status->SetText("Waiting for network game...");
    status->CenterInPlane();
    status->Show();
    RoomORVO::Status = status;

    // Back from a game the libraries stay bound: the core is only made ready again.
    if (!TheORVOCore)
    {
        new ORVO("DravoCasino", " -startNetGame");
        if (TheORVOCore)
            TheORVOCore->CheckGameConnection();
    }
    else
        TheORVOCore->Reset();
    if (TheORVOCore && TheORVOCore->CheckGameConnection() != 0)
        TheORVOCore->TellMeGameAttempted(1, IsCasinoGameName, 0, 0);
    SetNextState(kWaiting);
    SetTicks(1);
}

void RoomORVOScript::Wait()
{
    switch (TheORVOCore ? TheORVOCore->CheckGameConnection() : 0)
    {
        case 1:
            SetNextState(kWaiting);
            break;
        case 2:
            TheORVOCore->FlushMessages(-1);
            SetNextState(kGameStart);
            break;
        default:
            SetNextState(kLeaving);
            break;
    }
    SetTicks(1);
}

void RoomORVOScript::StartGame()
{
    Game* game = TheCasinoGame();
    if (!game || !TheORVOCore)
        return;
    for (int32_t seat = 0; seat < Game::kSeats; ++seat)
        game->GetPlayerRecord(seat)->seatKind = kNetworkSeat;
    if (Window* window = TheApplication ? TheApplication->GetWindow() : nullptr)
        window->Show();
    TheORVOCore->SetGameInterface(MakeGameAdapter(room));
    TheORVOCore->ReadPlayers();
    if (!TheORVOCore->GetAdapter())
    {
        // Without an adapter nobody loads the bank; it is still read, so that a player without an
        // account is offered one and a failing service is reported as at a table.
        TheORVOCore->LoadBank();
        if (game->GetRequestedRoom() == RoomORVO::kRoomNumber)
            return;
        return RefuseGame("This casino has no game of the kind this table plays.");
    }
    if (game->GetRequestedRoom() == RoomORVO::kRoomNumber)
        return;
    SetStatus("Starting game...");
    game->RequestRoom(room.GetTargetRoom());
}

// Staying in the waiting room would hold the player: while a session lives the lobby button
// leads back here, and the service seats the player at the same table again.
void RoomORVOScript::RefuseGame(const char* text)
{
    TheORVOCore->CloseGame();
    ShowMessageBox(nullptr, text, "Network Game", MB_TASKMODAL | MB_ICONEXCLAMATION);
    SetNextState(kLeaving);
    SetTicks(1);
}

void RoomORVOScript::Leave()
{
    delete TheORVOCore;
    TheORVOCore = nullptr;
    SetStatus("Leaving network...");
    if (Game* game = TheCasinoGame())
        game->RequestRoom(Game::kLobby);
}
