#include "engine/platform/Window.h"

#include "engine/kel/kelEvent.h"
#include "engine/kel/kelGame.h"
#include "engine/kel/kelPlane.h"
#include "engine/kel/kelRoom.h"
#include "engine/platform/FrameBuffer.h"
#include "engine/platform/Palette.h"
#include "engine/platform/VApplication.h"
#include "engine/platform/VIniFile.h"

#include <cstdlib>
#include <strings.h>

namespace
{
constexpr int32_t kPictureWidth = 640;
constexpr int32_t kPictureHeight = 480;
// "FullScreen" and "Gamma" are read into 5 characters, so only their first 4 count ("1.555" is
// taken as 1.55).
constexpr int32_t kSettingTextSize = 5;
// Key messages with codes up to 26 (Ctrl+letter characters, and Enter or Escape among the keys)
// carry the Ctrl bit; nothing else reports a modifier.
constexpr uint32_t kHighestCtrlCode = 26;
constexpr uint32_t kFirstNavigationKey = 0x1C;
constexpr uint32_t kLastNavigationKey = 0x28;
constexpr uint32_t kSpaceKey = 0x20;

kelRoom* CurrentRoom()
{
    return TheGame ? TheGame->GetRoom() : nullptr;
}

// Page up and down, end, home, the arrows and four input-method keys go out as a character
// first, then as the key down; the space bar does not.
bool IsNavigationKey(uint32_t code)
{
    return code >= kFirstNavigationKey && code <= kLastNavigationKey && code != kSpaceKey;
}

bool WantsFullScreen()
{
    char text[kSettingTextSize] = "No";
    if (VIniFile* settings = TheApplication->GetSettings())
        settings->GetString("FullScreen", "No", text, sizeof text);
    const bool wide = Platform().Desktop().width > kPictureWidth;
    return !(strcasecmp(text, "No") == 0 && UseDirectDraw == 0 && wide);
}

double SettingGamma()
{
    char text[kSettingTextSize] = "1.5";
    if (VIniFile* settings = TheApplication->GetSettings())
        settings->GetString("Gamma", "1.5", text, sizeof text);
    return std::atof(text);
}
} // namespace

void Window::Create()
{
    VWindow::Create();
    if (palette)
        palette->SetGamma(SettingGamma());
    const bool wantFullScreen = WantsFullScreen();
    SetSize(kPictureWidth, kPictureHeight);
    currentCursor = CursorShape::Arrow;
    fullScreen = Platform().OpenWindow(wantFullScreen) ? 1 : 0;
    // Set when full screen worked, cleared when it failed; a windowed window needs it clear.
    UseDirectDraw = fullScreen;
    created = 1;
    Show();
}

void Window::Blit(const Rect& rect)
{
    if (!created || !frameBuffer)
        return;
    Rect destination = rect.Offset(view.left, view.top);
    Rect source = rect;
    ClipRectPair(destination, view, source,
                 {0, 0, frameBuffer->GetWidth(), frameBuffer->GetHeight()});
    if (source.Height() <= 0)
        return;
    Platform().Blit(*frameBuffer, source, destination.left, destination.top);
}

void Window::SetTitle(const char* text)
{
    VWindow::SetTitle(text);
    Platform().SetWindowTitle(GetTitle().c_str());
}

void Window::SetCursor(CursorShape cursor)
{
    currentCursor = cursor;
    ApplyCursor();
}

void Window::ApplyCursor()
{
    const bool busy = TheApplication && TheApplication->IsBusy();
    Platform().ShowCursor(busy ? CursorShape::Busy : currentCursor);
}

void Window::HandleMessage(const PlatformMessage& message)
{
    using Kind = PlatformMessage::Kind;
    switch (message.kind)
    {
        case Kind::MouseMove:
            if (handlingMouseMove)
                return;
            handlingMouseMove = true;
            SendMouseEvent(message, kelEvent::kMouseMove, 0);
            handlingMouseMove = false;
            return;
        case Kind::LeftDown:
            return SendMouseEvent(message, kelEvent::kButtonDown, kelEvent::kLeftButton);
        case Kind::LeftUp:
            return SendMouseEvent(message, kelEvent::kButtonUp, kelEvent::kLeftButton);
        case Kind::RightDown:
            return SendMouseEvent(message, kelEvent::kButtonDown, kelEvent::kRightButton);
        case Kind::RightUp:
            return SendMouseEvent(message, kelEvent::kButtonUp, kelEvent::kRightButton);
        case Kind::KeyDown:
            return SendKeyEvent(message, kelEvent::kKeyDown);
        case Kind::KeyUp:
            return SendKeyEvent(message, kelEvent::kKeyUp);
        case Kind::Character:
            return SendKeyEvent(message, kelEvent::kCharacter);
        case Kind::Close:
            return HandleClose();
    }
}

void Window::SendMouseEvent(const PlatformMessage& message, int32_t type, int32_t buttons)
{
    kelRoom* room = CurrentRoom();
    if (!room)
        return;
    const int32_t x = message.x - view.left;
    const int32_t y = message.y - view.top;
    kelPlane* plane = room->PlaneAt(x, y);
    if (!plane)
        return;
    constexpr uint32_t kKeysHeld =
        PlatformMessage::kShiftHeld | PlatformMessage::kCtrlHeld | PlatformMessage::kAltHeld;
    kelEvent event;
    event.type = type;
    event.modifiers = static_cast<int32_t>(message.keysHeld & kKeysHeld) | buttons;
    event.x = x - plane->GetLeft();
    event.y = y - plane->GetTop();
    event.plane = plane;
    TheGame->HandleEvent(event);
}

void Window::SendKeyEvent(const PlatformMessage& message, int32_t type)
{
    kelRoom* room = CurrentRoom();
    kelPlane* plane = room ? room->PlaneAt(0, 0) : nullptr;
    if (!plane)
        return;
    const bool navigation = type == kelEvent::kKeyDown && IsNavigationKey(message.code);
    kelEvent event;
    event.type = navigation ? kelEvent::kCharacter : type;
    event.modifiers = message.code <= kHighestCtrlCode ? kelEvent::kCtrl : 0;
    event.key = static_cast<uint8_t>(message.code);
    event.plane = plane;
    TheGame->HandleEvent(event);
    if (!navigation)
        return;
    // The same record again: its claimed flag is not reset.
    event.type = kelEvent::kKeyDown;
    TheGame->HandleEvent(event);
}

void Window::HandleClose()
{
    if (!TheGame)
        return;
    if (!fullScreen)
        Show();
    kelRoom* room = CurrentRoom();
    if (room && room->GetModalPlane())
        return;
    const int32_t inClosingRoom = TheGame->GetCurrentRoomNumber() == kelGame::kClosingRoom;
    TheGame->ConfirmQuit(inClosingRoom);
}
