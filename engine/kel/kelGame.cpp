/*
 * Drives the game one timer tick at a time. RunFrame first applies a requested room change, then
 * updates the game script, the room or its modal plane, the frame hook and the application's idle
 * work, and last puts the result on screen and sleeps off spare time. Room changes and quitting go
 * through requestedRoom and `quit`, which the loop reads at its next turn, so a room is not
 * deleted in the middle of its own update by a request. Input events come in separately through
 * HandleEvent.
 */
#include "engine/kel/kelGame.h"

#include "engine/kel/ShowMessageBox.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelFeature.h"
#include "engine/kel/kelPlane.h"
#include "engine/kel/kelRoom.h"
#include "engine/kel/kelScript.h"
#include "engine/kel/kelText.h"
#include "engine/platform/FrameBuffer.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/platform/ResourceManager.h"
#include "engine/platform/Sounder.h"
#include "engine/platform/StartupFacts.h"
#include "engine/platform/SystemMessageBox.h"
#include "engine/platform/TSprite.h"
#include "engine/platform/Timer.h"
#include "engine/platform/VApplication.h"
#include "engine/platform/VIniFile.h"
#include "engine/platform/Window.h"

#include <cstring>
#include <string>

kelGame* TheGame = nullptr;
int32_t ValidationInProgress = 0;
int32_t ShowFrameRate = 0;
int32_t ShowMousePosition = 0;

namespace
{
kelGame::FrameHook TheFrameHook = nullptr;

// The pacer gives the processor back for what is left of the first 10 ms of a frame, unless
// less than 2 ms are left.
constexpr int32_t kPacedMilliseconds = 10;
constexpr int32_t kShortestSleep = 2;
// The loading picture, drawn centred on the 640x480 screen while a room is built.
constexpr int32_t kLoadingPicture = 1256;
constexpr int32_t kScreenCentreX = 320;
constexpr int32_t kScreenCentreY = 240;

uint32_t ClockMilliseconds()
{
    return static_cast<uint32_t>(Platform().Milliseconds());
}

void FillBlack(FrameBuffer& frameBuffer)
{
    // Only the visible part of each row is cleared, and each row is found through RowAddress, so
    // nothing is assumed about how rows follow one another in memory.
    const size_t rowBytes =
        static_cast<size_t>(frameBuffer.GetWidth()) * frameBuffer.GetBytesPerPixel();
    for (int32_t y = 0; y < frameBuffer.GetHeight(); ++y)
        std::memset(frameBuffer.RowAddress(y), 0, rowBytes);
}

void DrawLoadingPicture(FrameBuffer& frameBuffer)
{
    ResourceManager* manager = TheApplication->GetResourceManager();
    Resource* resource = manager ? manager->Get(kResourceTex, kLoadingPicture) : nullptr;
    if (!resource)
        return;
    const auto* picture = static_cast<const TSprite*>(resource);
    const int32_t width = picture->GetCelWidth(0, 0);
    const int32_t height = picture->GetCelHeight(0, 0);
    // A 200 x 100 picture lands at left 220, top 190.
    const int32_t left = kScreenCentreX - width / 2;
    const int32_t top = kScreenCentreY - height / 2;
    picture->DrawCel(0, 0, frameBuffer, {left, top, left + width, top + height},
                     {0, 0, width, height});
    // Pairs with the Get above; a return added between them would leave the picture held.
    manager->Release(resource);
}
} // namespace

void kelGame::SetFrameHook(FrameHook hook)
{
    TheFrameHook = hook;
}

kelGame::kelGame()
{
    // Agrees with notBusy starting at 0: the game counts as busy from its making until EndBusy.
    TheApplication->BeginBusy();
    tick = GetTimerTicks();
    loopingSound.SetLoopCount(-1);
    if (VIniFile* settings = TheApplication->GetSettings())
    {
        ShowFrameRate = settings->GetInt("ShowFrameRate", 0);
        ShowMousePosition = settings->GetInt("ShowMousePosition", 0);
    }
}

kelGame::~kelGame()
{
    // The derived game is already gone at this point, so only the base teardown can run: the old
    // room goes and no new one is built. The script outlives the room.
    kelGame::ChangeRoom(kNoRoom);
    delete script;
}

void kelGame::Play()
{
    while (!quit)
        RunFrame();
}

void kelGame::RunFrame()
{
    previousTick = currentTick;
    frameStart = ClockMilliseconds();
    Timer* timer = TheApplication->GetTimer();
    currentTick = timer->GetTicks();
    if (currentTick == previousTick)
    {
        // Nothing happens until the tick changes: sleep until it does instead of spinning.
        Platform().Sleep(timer->MillisecondsToNextTick());
        return;
    }
    tick = currentTick;

    if (requestedRoom != kNoRoom)
    {
        // The request is cleared before ChangeRoom runs, so a RequestRoom made while the new room
        // is being built survives and is applied on a later frame.
        previousRoom = currentRoomNumber;
        currentRoomNumber = requestedRoom;
        requestedRoom = kNoRoom;
        ChangeRoom(currentRoomNumber);
    }
    if (script)
        script->Update();
    if (room)
    {
        // A modal plane is updated in place of the room, which gets no update of its own until the
        // plane is gone.
        if (kelPlane* modal = room->GetModalPlane())
            modal->Update();
        else
            room->Update();
    }
    if (TheFrameHook)
        TheFrameHook();
    TheApplication->Idle();
    WriteDeveloperTexts();
    Window* window = TheApplication->GetWindow();
    if (window)
        window->UpdateScreen();
    Platform().EndFrame(window ? window->GetFrameBuffer() : nullptr);
    Pace();
}

void kelGame::WriteDeveloperTexts()
{
    // The first frame starts the count.
    if (rateTick == 0)
        rateTick = tick;
    else
        ++framesCounted;
    // Once a second, so that the text can be read; a room's first second shows nothing yet.
    if (FrameRateText && tick - rateTick >= kTicksPerSecond)
    {
        // Divides by the ticks that really passed, not by a nominal second: 45 frames over a
        // second and a half give 30. The test above also keeps the divisor from being zero.
        const uint32_t rate = framesCounted * kTicksPerSecond / (tick - rateTick);
        FrameRateText->SetText((std::to_string(rate) + " fps").c_str());
    }
    // Restarted even when the room has no rate text, so that a text made later does not average
    // over a long stretch before it.
    if (tick - rateTick >= kTicksPerSecond)
    {
        rateTick = tick;
        framesCounted = 0;
    }
    kelPlane* base = room ? room->GetBasePlane() : nullptr;
    if (!MousePositionText || !base)
        return;
    const std::string position =
        std::to_string(base->GetMouseX()) + ", " + std::to_string(base->GetMouseY());
    // The text is set only when the position differs, so a resting mouse causes no work.
    if (position != MousePositionText->GetText())
        MousePositionText->SetText(position.c_str());
}

void kelGame::Pace()
{
    // The unsigned sum and difference stay right when the clock wraps, and the cast turns an
    // overrun negative: a frame that took 3 ms gives 7 and sleeps, one that took 13 ms gives -3
    // and does not.
    const int32_t wait =
        static_cast<int32_t>(frameStart + kPacedMilliseconds - ClockMilliseconds());
    if (wait >= kShortestSleep)
        Platform().Sleep(static_cast<uint32_t>(wait));
}

void kelGame::RequestRoom(int32_t roomNumber)
{
    requestedRoom = roomNumber;
}

void kelGame::ChangeRoom(int32_t roomNumber)
{
    ShowLoadingScreen();
    if (room)
    {
        // Sounds and the song are stopped while the old room still exists.
        if (Sounder* sounder = TheApplication->GetSounder())
        {
            sounder->EndSound(-1, 1);
            sounder->StopSong();
        }
        delete room;
        room = nullptr;
        // Features made for the room but never initialised go with it.
        kelFeature::DeletePendingFeatures();
    }
    // Comes after the room and its leftover features are deleted, since until then they may still
    // hold resources.
    TheApplication->PurgeResources(0);
    if (Window* window = TheApplication->GetWindow())
        window->ClearDirty();
}

// The screen shows the loading picture on black at once, while the next room is built.
void kelGame::ShowLoadingScreen()
{
    Window* window = TheApplication->GetWindow();
    FrameBuffer* frameBuffer = window ? window->GetFrameBuffer() : nullptr;
    if (!frameBuffer)
        return;
    FillBlack(*frameBuffer);
    DrawLoadingPicture(*frameBuffer);
    window->Blit({0, 0, window->GetWidth(), window->GetHeight()});
}

// An unforced quit asks first. A yes outside the closing room only requests that room, and a yes
// inside it sets the flag that ends Play. A forced call, or one made when the flag is already set,
// skips the question.
int32_t kelGame::Quit(int32_t force)
{
    // Tested before `force`, so even a forced quit gives 0 here.
    if (ValidationInProgress)
        return 0;
    if (!quit && !force)
    {
        const std::string question =
            std::string("Are you sure you want to quit\n") + kProductTitle + "?";
        if (ShowMessageBox(nullptr, question.c_str(), "Quitting",
                           MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) == IDYES)
        {
            if (currentRoomNumber == kClosingRoom)
                quit = 1;
            else
                RequestRoom(kClosingRoom);
        }
    }
    else
        quit = 1;
    // The conditional covers the whole "or", so a requested closing room counts as quitting
    // although the loop is still running.
    return quit || requestedRoom == kClosingRoom ? 1 : 0;
}

void kelGame::SetWindowTitle(const char* roomName)
{
    Window* window = TheApplication->GetWindow();
    if (!window)
        return;
    std::string title = kProductTitleTrademark;
    if (roomName)
        title = title + " - " + roomName;
    window->SetTitle(title.c_str());
}

void kelGame::BeginBusy()
{
    notBusy = 0;
    TheApplication->BeginBusy();
}

void kelGame::EndBusy()
{
    notBusy = 1;
    TheApplication->EndBusy();
}

void kelGame::SetScript(kelScript* newScript)
{
    // The old script is deleted first, so the new one must be a different object. Null just leaves
    // the game without a script.
    delete script;
    script = newScript;
    if (script)
        script->Init(this);
}

int32_t kelGame::HandleEvent(kelEvent& event)
{
    const bool keyEvent = event.type == kelEvent::kKeyDown || event.type == kelEvent::kKeyUp ||
                          event.type == kelEvent::kCharacter;
    // The key handler stands in for the room: a key it leaves unclaimed is not offered to the
    // room.
    if (keyHandler && keyEvent)
        keyHandler->HandleEvent(event);
    else if (room)
        room->HandleEvent(event);
    return event.claimed;
}

uint32_t kelGame::GetTimerTicks() const
{
    return TheApplication->GetTimer()->GetTicks();
}
