#include "engine/kel/kelHost.h"

#include "engine/kel/kelGame.h"
#include "engine/platform/VApplication.h"
#include "engine/platform/VPalette.h"
#include "engine/platform/Window.h"

namespace
{
Window* GameWindow()
{
    return TheApplication ? TheApplication->GetWindow() : nullptr;
}
} // namespace

uint32_t kelNow()
{
    return TheGame ? TheGame->GetTick() : 0;
}

bool kelIsQuitting()
{
    return TheGame && TheGame->IsQuitting();
}

kelRoom* kelCurrentRoom()
{
    return TheGame ? TheGame->GetRoom() : nullptr;
}

void kelAddDirtyRect(const Rect& screenRect)
{
    if (Window* window = GameWindow())
        window->AddDirtyRect(screenRect);
}

FrameBuffer* kelScreen()
{
    Window* window = GameWindow();
    return window ? window->GetFrameBuffer() : nullptr;
}

void kelRaiseWindow()
{
    Window* window = GameWindow();
    if (window && !window->IsFullScreen())
        window->Show();
}

void kelRestoreCursor()
{
    if (Window* window = GameWindow())
        window->SetCursor(CursorShape::Arrow);
}

void kelApplyScreenGamma(uint8_t* colour)
{
    if (const VPalette* palette = VPalette::GetScreen())
        palette->ApplyGamma(colour);
}

bool kelShowFrameRate()
{
    return ShowFrameRate != 0;
}

bool kelShowMousePosition()
{
    return ShowMousePosition != 0;
}
