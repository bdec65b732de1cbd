/*
 * Runs the lounge and its draws. Init pays outstanding winnings and sets a script whose first
 * state calls BuildBoard; after that each Update steps a running draw, starts one when the
 * countdown is out, or moves the clock. StartDraw gets all the numbers at once, StepDraw only
 * reveals them, and FinishDraw ends the game. The draw's flag, ball count and start tick carry it
 * from frame to frame.
 */
#include "games/keno/KenoRoom.h"

#include "casino/lobby/LobbyArea.h"
#include "casino/lobby/Navigator.h"
#include "casino/room/CasinoMenu.h"
#include "casino/room/Game.h"
#include "engine/kel/ShowMessageBox.h"
#include "engine/kel/kelGame.h"
#include "engine/kel/kelSound.h"
#include "engine/platform/Sounder.h"
#include "engine/platform/SystemMessageBox.h"
#include "engine/platform/VApplication.h"
#include "games/keno/Keno.h"
#include "games/keno/KenoAnimator.h"
#include "games/keno/KenoDraw.h"
#include "games/keno/KenoRoomScript.h"
#include "games/keno/KenoTicketEditor.h"

#include <cstdio>
#include <cstring>
#include <utility>

KenoRoom* TheKenoRoom = nullptr;

KenoRoom::KenoRoom()
{
    if (TheGame && TheApplication)
        TheGame->SetWindowTitle("Keno");
    TheKenoRoom = this;
    Navigator::CurrentArea = LobbyArea::kEntrance;
    SetPic(kPicture);
}

KenoRoom::~KenoRoom()
{
    // A draw cut short still counts: its numbers are stored already.
    if (drawRunning)
        FinishDraw();
    EnableSettingsItems(true);
    // The animator goes only after FinishDraw, which still calls it.
    delete std::exchange(animator, nullptr);
    if (TheGame && TheApplication)
        TheGame->SetWindowTitle(nullptr);
    delete std::exchange(keno, nullptr);
    // The pointer is cleared only while it names this room, so another room that has registered
    // itself stays reachable.
    if (TheKenoRoom == this)
        TheKenoRoom = nullptr;
}

void KenoRoom::Init()
{
    CasinoRoom::Init();
    const Game* game = TheCasinoGame();
    Sounder* sounder = TheApplication ? TheApplication->GetSounder() : nullptr;
    if (game && game->BackgroundAudioOn() && sounder && !sounder->IsSongPlaying())
        sounder->PlaySong(kSong);
    PayPendingWinnings();
    SetScript(new KenoRoomScript);
}

void KenoRoom::PayPendingWinnings()
{
    Game* game = TheCasinoGame();
    if (!game)
        return;
    for (int32_t seat = 0; seat < Game::kSeats; ++seat)
    {
        const PlayerRecord& record = *game->GetPlayerRecord(seat);
        if (!record.IsHuman() || record.unpaidKenoWinnings == 0)
            continue;
        // One byte longer than the stored name and zeroed, so a name that fills its field is still
        // terminated.
        char name[PlayerRecord::kNameSize + 1] = {};
        std::memcpy(name, record.name, PlayerRecord::kNameSize);
        char text[160];
        std::snprintf(text, sizeof text,
                      "%s has won $%d. The amount has been added to your account.", name,
                      record.unpaidKenoWinnings);
        ShowMessageBox(nullptr, text, "Keno Update", MB_OK);
        // The credit comes after the message is built, because record refers to the live player
        // record and the amount is read from it.
        game->CreditKenoWinnings(seat);
    }
}

// The board and the animator are made only when missing, so a second call starts the existing ones
// again.
void KenoRoom::BuildBoard()
{
    if (!keno)
        keno = new Keno;
    keno->Init();
    if (!animator)
        animator = new KenoAnimator;
    animator->Start();
    // The first draw of the run is a whole interval after the lounge first opens.
    if (NextKenoDrawTick == -1)
        KenoDraw::ScheduleNext();
}

void KenoRoom::Update()
{
    CasinoRoom::Update();
    // Frames that come before the script has built the board do nothing more.
    if (!animator)
        return;
    if (drawRunning)
        return StepDraw();
    if (KenoDraw::TicksToNextDraw() <= 0)
        return StartDraw();
    animator->UpdateClock();
}

void KenoRoom::StartDraw()
{
    // The flag is set before ApplyGameRules, which reads it to decide whether the draw sound
    // plays.
    drawRunning = 1;
    drawCount = 0;
    drawStartTick = KenoDraw::CurrentTick();
    EnableSettingsItems(false);
    ApplyGameRules();
    const KenoHistory::Draw draw = KenoDraw::DrawCurrentGame();
    if (animator)
        animator->BeginDraw(draw);
}

// One ball every 30 ticks; the draw ends a ball's time after the last.
void KenoRoom::StepDraw()
{
    const int32_t elapsed = KenoDraw::CurrentTick() - drawStartTick;
    // A loop rather than a single test, so that a late frame catches up: at 95 elapsed ticks the
    // balls due at 30, 60 and 90 have all been shown.
    while (drawCount < KenoAnimator::kBalls && elapsed >= (drawCount + 1) * kTicksPerBall)
        animator->ShowBall(drawCount++);
    if (elapsed >= (KenoAnimator::kBalls + 1) * kTicksPerBall)
        FinishDraw();
}

void KenoRoom::FinishDraw()
{
    drawRunning = 0;
    drawCount = 0;
    if (kelSound* sound = GetRoomSound())
    {
        sound->SetLoopCount(0);
        sound->Stop();
    }
    EnableSettingsItems(true);
    // The game is ended before the rescan, so the viewer reads the tickets as EndGame leaves them.
    KenoDraw::EndGame();
    if (animator)
    {
        animator->EndDraw();
        animator->RescanTickets();
    }
}

void KenoRoom::ApplyGameRules()
{
    if (animator)
        animator->RescanTickets();
    kelSound* sound = GetRoomSound();
    if (!sound)
        return;
    const Game* game = TheCasinoGame();
    // The sound loops only during a draw with effects on. Any other state falls through to the
    // stop, so turning effects off in the middle of a draw silences it at the next call.
    if (drawRunning && game && game->SoundEffectsOn())
    {
        sound->SetLoopCount(-1);
        sound->Play(kDrawSound);
        return;
    }
    sound->SetLoopCount(0);
    sound->Stop();
}

void KenoRoom::EnableSettingsItems(bool on)
{
    CasinoMenu* menu = GetMenuBar();
    if (!menu)
        return;
    for (const int32_t item : kSettingsItems)
        on ? menu->EnableItem(item) : menu->DisableItem(item);
}
