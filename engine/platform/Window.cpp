#include "engine/platform/Window.h"

#include "engine/kel/ShowMessageBox.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelGame.h"
#include "engine/kel/kelPlane.h"
#include "engine/kel/kelRoom.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/FrameBuffer.h"
#include "engine/platform/GammaTable.h"
#include "engine/platform/Palette.h"
#include "engine/platform/Sounder.h"
#include "engine/platform/StartupFacts.h"
#include "engine/platform/SystemMessageBox.h"
#include "engine/platform/VApplication.h"
#include "engine/platform/VIniFile.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <strings.h>

namespace
{
Window::EmoteKeyHook TheEmoteKeyHook = nullptr;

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
constexpr uint32_t kEnterKey = 0x0D;
constexpr uint32_t kF4Key = 0x73;
// Alt+Enter leaves the mode alone while the opening movie or the credits run.
constexpr int32_t kOpeningMovieRoom = 9002;
constexpr int32_t kCreditsRoom = 9006;
constexpr int32_t kHelpKeyTopic = 1;
constexpr const char* kHelpFolder = "help";

// Joystick event types. A stick is in the north or west zone below 16384 and in the south or
// east zone above 49152 on its axis; the bounds themselves lie in no zone.
constexpr int32_t kLowZoneBelow = 16384;
constexpr int32_t kHighZoneAbove = 49152;
constexpr int32_t kJoystickPositionEvent = 23;
constexpr int32_t kJoystickButton1DownEvent = 13;
constexpr int32_t kJoystickEventModifiers[] = {kelEvent::kJoystick1, kelEvent::kJoystick2};

struct StickZone
{
    bool horizontal;
    bool low;
    int32_t enterType;
    int32_t leaveType;
    const char* enterTrace;
    const char* leaveTrace;
};

// In the order the crossings are reported.
constexpr StickZone kStickZones[] = {
    {false, true, 6, 5, "GAMEPAD_NORTH_DOWN\n", "GAMEPAD_NORTH_UP\n"},
    {false, false, 8, 7, "GAMEPAD_SOUTH_DOWN\n", "GAMEPAD_SOUTH_UP\n"},
    {true, true, 12, 11, "GAMEPAD_WEST_DOWN\n", "GAMEPAD_WEST_UP\n"},
    {true, false, 10, 9, "GAMEPAD_EAST_DOWN\n", "GAMEPAD_EAST_UP\n"},
};

bool InZone(const StickZone& zone, int32_t x, int32_t y)
{
    const int32_t reading = zone.horizontal ? x : y;
    return zone.low ? reading < kLowZoneBelow : reading > kHighZoneAbove;
}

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

bool ModalPlaneOpen()
{
    kelRoom* room = CurrentRoom();
    return room && room->GetModalPlane();
}

double SettingGamma()
{
    constexpr double kDefaultGamma = 1.5;
    char text[kSettingTextSize] = "1.5";
    if (VIniFile* settings = TheApplication->GetSettings())
        settings->GetString("Gamma", "1.5", text, sizeof text);
    return SensibleGamma(std::atof(text), kDefaultGamma);
}
} // namespace

void Window::SetEmoteKeyHook(EmoteKeyHook hook)
{
    TheEmoteKeyHook = hook;
}

Window::~Window()
{
    if (created)
        Platform().CloseWindow();
}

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

void Window::Show()
{
    VIniFile* settings = TheApplication ? TheApplication->GetSettings() : nullptr;
    const bool maximize = (settings && settings->GetInt("MaximizeWindow", 1) != 0) ||
                          Platform().Desktop().width <= kPictureWidth;
    Platform().ShowWindow(maximize);
    VWindow::Show();
}

void Window::Hide()
{
    Platform().HideWindow();
    VWindow::Hide();
}

void Window::EnterFullScreen()
{
    if (fullScreen)
        return;
    fullScreen = Platform().SetFullScreen(true) ? 1 : 0;
    UseDirectDraw = fullScreen;
    if (TheGame)
        TheGame->CheckFullScreenMenuItem(fullScreen);
}

void Window::LeaveFullScreen()
{
    if (!fullScreen)
        return;
    fullScreen = Platform().SetFullScreen(false) ? 1 : 0;
    // The windowed window is shown as a new one would be.
    if (!fullScreen)
        Show();
    if (TheGame)
        TheGame->CheckFullScreenMenuItem(fullScreen);
}

void Window::ChooseFullScreen(bool on)
{
    if (on)
        EnterFullScreen();
    else
        LeaveFullScreen();
    if (VIniFile* settings = TheApplication ? TheApplication->GetSettings() : nullptr)
        settings->WriteInt("UseDirectDraw", fullScreen);
}

// Every plane shown maximises the window again while "MaximizeWindow" is set, so a window the
// player made smaller must clear it to keep its size.
void Window::NoteMaximized(bool maximized)
{
    VIniFile* settings = TheApplication ? TheApplication->GetSettings() : nullptr;
    if (settings && !fullScreen)
        settings->WriteInt("MaximizeWindow", maximized ? 1 : 0);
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
            // Held down, the left button keeps the mouse's messages until it is released,
            // wherever the mouse goes meanwhile.
            Platform().CaptureMouse(true);
            return SendMouseEvent(message, kelEvent::kButtonDown, kelEvent::kLeftButton);
        case Kind::LeftUp:
            Platform().CaptureMouse(false);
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
        case Kind::SystemKeyDown:
            return HandleSystemKey(message.code);
        case Kind::JoystickMove:
            return HandleJoystickMove(message);
        case Kind::JoystickButtonDown:
            return HandleJoystickButtons(message, true);
        case Kind::JoystickButtonUp:
            return HandleJoystickButtons(message, false);
        case Kind::Help:
            return ShowHelpTopic(kHelpKeyTopic);
        case Kind::Maximized:
        case Kind::Restored:
            return NoteMaximized(message.kind == Kind::Maximized);
        case Kind::SoundLibrary:
            return HandleSoundMessage(message);
    }
}

// The sound library asks for the next song buffer, or tells that a sample has played out.
void Window::HandleSoundMessage(const PlatformMessage& message)
{
    Sounder* sounder = TheApplication ? TheApplication->GetSounder() : nullptr;
    if (!sounder)
        return;
    if ((message.code & 0xFFFF) == kSosBufferNeeded)
        return sounder->NextSongBuffer(reinterpret_cast<SosStreamBuffer*>(message.parameter),
                                       message.code >> 16);
    if (message.code == kSosSampleEvent && (message.parameter & 0xFFFF) == kSosSampleDone)
    {
        DebugPrint("Received END_SAMPLE.\n");
        sounder->EndSoundBySampleHandle(static_cast<int32_t>((message.parameter >> 16) & 0xFFFF),
                                        0);
    }
}

kelPlane* Window::KeyboardPlane()
{
    kelRoom* room = CurrentRoom();
    return room ? room->PlaneAt(0, 0) : nullptr;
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
    kelPlane* plane = KeyboardPlane();
    if (!plane)
        return;
    const bool navigation = type == kelEvent::kKeyDown && IsNavigationKey(message.code);
    kelEvent event;
    event.type = navigation ? kelEvent::kCharacter : type;
    event.modifiers = navigation                         ? kelEvent::kNavigationKey
                      : message.code <= kHighestCtrlCode ? kelEvent::kCtrl
                                                         : 0;
    event.key = static_cast<uint8_t>(message.code);
    event.plane = plane;
    TheGame->HandleEvent(event);
    if (!navigation)
        return;
    // The same record again: its claimed flag is not reset.
    event.type = kelEvent::kKeyDown;
    event.modifiers = 0;
    TheGame->HandleEvent(event);
}

void Window::HandleClose()
{
    if (!TheGame)
        return;
    if (!fullScreen)
        Show();
    if (ModalPlaneOpen())
        return;
    const int32_t inClosingRoom = TheGame->GetCurrentRoomNumber() == kelGame::kClosingRoom;
    TheGame->ConfirmQuit(inClosingRoom);
}

void Window::HandleSystemKey(uint32_t code)
{
    const int32_t roomNumber = TheGame ? TheGame->GetCurrentRoomNumber() : kelGame::kNoRoom;
    if (code == kEnterKey)
    {
        if (roomNumber == kOpeningMovieRoom || roomNumber == kCreditsRoom)
            return;
        ChooseFullScreen(!fullScreen);
        return;
    }
    // At an on-line table Alt with a digit sends that emote to the other players.
    if (code >= '0' && code <= '9' && TheEmoteKeyHook &&
        TheEmoteKeyHook(static_cast<int32_t>(code - '0')))
        return;
    // The desktop's own handling of the other Alt keys closes the window on Alt+F4; an open
    // modal dialog swallows them all.
    if (code == kF4Key && !ModalPlaneOpen())
        HandleClose();
}

void Window::AimJoystickEvent(kelEvent& event, kelPlane* plane, uint8_t joystick)
{
    event.modifiers = kJoystickEventModifiers[joystick & 1];
    event.plane = plane;
}

void Window::HandleJoystickMove(const PlatformMessage& message)
{
    JoystickReading& previous = joysticks[message.joystick & 1];
    const JoystickReading now{message.x, message.y};
    if (kelPlane* plane = KeyboardPlane())
    {
        kelEvent event;
        AimJoystickEvent(event, plane, message.joystick);
        SendStickMove(previous, now, event);
    }
    previous = now;
}

// One record for the zone crossings and the position, in that order.
void Window::SendStickMove(const JoystickReading& before, const JoystickReading& now,
                           kelEvent& event)
{
    for (const StickZone& zone : kStickZones)
    {
        const bool was = InZone(zone, before.x, before.y);
        const bool is = InZone(zone, now.x, now.y);
        if (was == is)
            continue;
        DebugPrint("%s", is ? zone.enterTrace : zone.leaveTrace);
        event.type = is ? zone.enterType : zone.leaveType;
        TheGame->HandleEvent(event);
    }
    if (now.x == before.x && now.y == before.y)
        return;
    // The reading goes in the upper 16 bits.
    event.type = kJoystickPositionEvent;
    event.x = static_cast<int32_t>(static_cast<uint32_t>(now.x) << 16);
    event.y = static_cast<int32_t>(static_cast<uint32_t>(now.y) << 16);
    TheGame->HandleEvent(event);
}

void Window::HandleJoystickButtons(const PlatformMessage& message, bool down)
{
    // Of several buttons that changed together only the highest-numbered one is reported.
    int32_t type = 0;
    for (int32_t button = 0; button < PlatformMessage::kJoystickButtons; ++button)
    {
        if (!(message.code & (PlatformMessage::kJoystickButton1 << button)))
            continue;
        DebugPrint(down ? "JOYSTICK_BUTTON_%d_DOWN\n" : "JOYSTICK_BUTTON_%d_UP\n", button + 1);
        type = kJoystickButton1DownEvent + 2 * button + (down ? 0 : 1);
    }
    kelPlane* plane = KeyboardPlane();
    if (type == 0 || !plane)
        return;
    kelEvent event;
    AimJoystickEvent(event, plane, message.joystick);
    event.type = type;
    TheGame->HandleEvent(event);
}

std::string HelpPagePath(int32_t topic)
{
    constexpr int32_t kLastTopic = 9;
    const int32_t page = topic >= kHelpKeyTopic && topic <= kLastTopic ? topic : kHelpKeyTopic;
    return ProgramFolder + kHelpFolder + "/topic" + std::to_string(page) + ".html";
}

void ShowHelpTopic(int32_t topic)
{
    const std::string page = HelpPagePath(topic);
    if (!std::filesystem::is_regular_file(page) || !Platform().OpenHelp(page, topic))
    {
        const std::string text = "The help could not be shown. Its pages are in " + ProgramFolder +
                                 kHelpFolder + "; open them with any web browser.";
        ShowMessageBox(nullptr, text.c_str(), kProductTitle, MB_OK | MB_ICONINFORMATION);
        return;
    }
    // The viewer's window would be hidden behind a full-screen game.
    if (Window* window = TheApplication ? TheApplication->GetWindow() : nullptr)
        window->LeaveFullScreen();
}
