/*
 * Builds the lobby, opens the sign-in dialog when needed and starts the background song. The
 * constructor ends any on-line session and notes whether a player is already there; Init then
 * makes the navigator and sound, enters an area and hands the navigator to the ambient script. The
 * signed-in flag decides who starts the music: Init when it was set at construction,
 * StartLobbyMusic otherwise.
 */
#include "casino/lobby/Room0.h"

#include "casino/lobby/LobbyArea.h"
#include "casino/lobby/Navigator.h"
#include "casino/lobby/Room0Script.h"
#include "casino/online/ORVO.h"
#include "casino/room/Game.h"
#include "casino/signin/LoginButton.h"
#include "casino/signin/LoginDialog.h"
#include "casino/signin/LoginListBox.h"
#include "engine/kel/kelSound.h"
#include "engine/platform/Sounder.h"
#include "engine/platform/StartupFacts.h"
#include "engine/platform/VApplication.h"

#include <utility>

Room0::Room0()
{
    if (TheORVOCore)
    {
        // Reset needs the live object, so it comes before the delete; the pointer is then cleared
        // because other code tests it to learn whether a session exists.
        TheORVOCore->Reset();
        delete TheORVOCore;
        TheORVOCore = nullptr;
    }
    signedIn = TheCasinoGame()->CountPlayers(1) >= 1;
    SetPic(kPicture);
}

Room0::~Room0()
{
    // The exchange clears the member before the object is destroyed, so GetNavigator gives null
    // while the destructor runs.
    delete std::exchange(navigator, nullptr);
    delete std::exchange(lobbySound, nullptr);
}

Room0* Room0::Current()
{
    Game* game = TheCasinoGame();
    return game && game->IsCurrentRoom(Game::kLobby) ? dynamic_cast<Room0*>(CasinoRoom::Current())
                                                     : nullptr;
}

void Room0::Init()
{
    CasinoRoom::Init();
    // A second Init keeps the navigator and the sound it already has.
    if (!navigator)
        navigator = new Navigator(this);
    // CurrentArea is static and outlives the room: 0 means no area yet and leads to the entrance,
    // while another value reopens that area.
    navigator->GoToArea(Navigator::CurrentArea == Navigator::kNoArea ? LobbyArea::kEntrance
                                                                     : Navigator::CurrentArea,
                        1);
    if (!lobbySound)
        lobbySound = new kelSound;
    if (!LoginDialog::Current && TheCasinoGame()->GetLocalPicture() == -1)
        OpenSignIn();
    SetScript(new Room0Script(navigator));
    Sounder* sounder = TheApplication ? TheApplication->GetSounder() : nullptr;
    if (signedIn && TheCasinoGame()->BackgroundAudioOn() && sounder && !sounder->IsSongPlaying())
        PlayLobbySong();
}

// With a player file the chosen player is signed in at once; without, the empty name's message
// comes first and the dialog stays open on the new-player form.
void Room0::OpenSignIn()
{
    auto* dialog = new LoginDialog(1);
    dialog->SetPic(kSignInPicture, 0);
    dialog->Build(nullptr);
    dialog->Center(0, 0);
    // On an automatic return with at least one listed player, OK is pressed without ShowAll and
    // the waiting room is requested.
    if (AutoReturnRoom && dialog->GetPlayerList()->GetCount() > 0)
    {
        dialog->GetButton(LoginDialog::kOK)->DoAction(0);
        TheCasinoGame()->RequestRoom(Game::kOnlineWaitingRoom);
        return;
    }
    dialog->ShowAll();
    dialog->GetButton(LoginDialog::kOK)->DoAction(0);
}

void Room0::ApplyOptions(PlayerRecord* records)
{
    CasinoRoom::ApplyOptions(records);
    if (records && lobbySound)
        lobbySound->SetLoopCount(records[0].backgroundAudio);
}

void Room0::PlayLobbySong()
{
    if (Sounder* sounder = TheApplication ? TheApplication->GetSounder() : nullptr)
        sounder->PlaySong(kLobbySong);
    if (lobbySound)
        lobbySound->SetLoopCount(1);
}

// The flag is set even with background audio off, so a later call on the same room does not start
// the song.
void Room0::StartLobbyMusic()
{
    if (!signedIn && TheCasinoGame()->BackgroundAudioOn())
        PlayLobbySong();
    signedIn = true;
}

void Room0::StopLobbySound()
{
    if (lobbySound)
        lobbySound->Stop();
}
