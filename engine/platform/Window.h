#pragma once

#include "engine/platform/PlatformBackend.h"
#include "engine/platform/VWindow.h"

#include <array>

class kelEvent;
class kelPlane;

// The game window over the platform back end: creation, cursor, title, the copy to the screen,
// and the window procedure that turns platform messages into events for the game object.
class Window : public VWindow
{
public:
    ~Window() override;

    void Create() override;
    // Restores a minimised window and brings it to the front, maximised when the
    // "MaximizeWindow" setting asks for it or the desktop is no wider than the picture.
    void Show() override;
    void Hide() override;
    void Blit(const Rect& rect) override;
    void SetTitle(const char* text) override;

    // The window's own cursor; the busy cursor shows instead while the application is busy.
    void SetCursor(CursorShape cursor);
    void ApplyCursor();
    int32_t IsFullScreen() const { return fullScreen; }
    void EnterFullScreen();
    void LeaveFullScreen();
    // The player's own switch (Alt+Enter, the full-screen menu item): the choice is written to
    // the settings, so that the next start opens the same way. The program's temporary leaves
    // (help, the on-line session) use LeaveFullScreen and change no setting.
    void ChooseFullScreen(bool on);

    // Alt with a digit: the on-line core sets the hook while it exists; it answers whether the
    // key was its own (an emote at the table), or else the key goes on as any other Alt key.
    using EmoteKeyHook = bool (*)(int32_t digit);
    static void SetEmoteKeyHook(EmoteKeyHook hook);

    // The window procedure.
    void HandleMessage(const PlatformMessage& message);

private:
    void SendMouseEvent(const PlatformMessage& message, int32_t type, int32_t buttons);
    void SendKeyEvent(const PlatformMessage& message, int32_t type);
    void HandleClose();
    void HandleSoundMessage(const PlatformMessage& message);
    void HandleSystemKey(uint32_t code);
    void NoteMaximized(bool maximized);
    void HandleJoystickMove(const PlatformMessage& message);
    void HandleJoystickButtons(const PlatformMessage& message, bool down);
    // The current room's plane at the picture's top left, which takes the keyboard's and the
    // joysticks' events; null when nothing may be sent.
    static kelPlane* KeyboardPlane();

    struct JoystickReading
    {
        int32_t x = 32768; // centred
        int32_t y = 32768;
    };
    // Joystick events go to `plane` with the joystick's bit as their modifiers.
    static void AimJoystickEvent(kelEvent& event, kelPlane* plane, uint8_t joystick);
    static void SendStickMove(const JoystickReading& before, const JoystickReading& now,
                              kelEvent& event);

    int32_t created = 0;
    int32_t fullScreen = 0;
    CursorShape currentCursor = CursorShape::Arrow;
    // A mouse move that arrives while one is handled (through a message box's own loop) is
    // dropped.
    bool handlingMouseMove = false;
    // The last reading handled of joysticks 1 and 2.
    std::array<JoystickReading, 2> joysticks;
};

// Opens help page `topic` (1 the casino, 2 to 9 the games: blackjack, craps, keno, pai gow poker,
// poker, roulette, slots, video poker) in the help viewer, leaving full screen once a viewer has
// started; without a viewer a message says where the pages are.
void ShowHelpTopic(int32_t topic);
// The page of a help topic in the program folder; an unknown topic has the casino's page.
std::string HelpPagePath(int32_t topic);
