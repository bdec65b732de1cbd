#pragma once

#include "engine/platform/PlatformBackend.h"
#include "engine/platform/VWindow.h"

class kelEvent;

// The game window over the platform back end: creation, cursor, title, the copy to the screen,
// and the window procedure that turns platform messages into events for the game object.
class Window : public VWindow
{
public:
    void Create() override;
    void Blit(const Rect& rect) override;
    void SetTitle(const char* text) override;

    // The window's own cursor; the busy cursor shows instead while the application is busy.
    void SetCursor(CursorShape cursor);
    void ApplyCursor();
    int32_t IsFullScreen() const { return fullScreen; }

    // The window procedure.
    void HandleMessage(const PlatformMessage& message);

private:
    void SendMouseEvent(const PlatformMessage& message, int32_t type, int32_t buttons);
    void SendKeyEvent(const PlatformMessage& message, int32_t type);
    void HandleClose();

    int32_t created = 0;
    int32_t fullScreen = 0;
    CursorShape currentCursor = CursorShape::Arrow;
    // A mouse move that arrives while one is handled (through a message box's own loop) is
    // dropped.
    bool handlingMouseMove = false;
};
