/*
 * Answers the scene framework's questions about time, room, sound, options and screen by passing
 * them to the game, application, window, palette or platform, testing that the object exists.
 * Without it a query gives zero, null or false, and an action does nothing. kelPeriodPassed builds
 * on kelNow to space out repeated steps.
 */
#include "engine/kel/kelHost.h"

#include "engine/kel/kelGame.h"
#include "engine/platform/PlatformBackend.h"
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

uint32_t kelLiveTick()
{
    return TheGame ? TheGame->GetTimerTicks() : 0;
}

kelRoom* kelCurrentRoom()
{
    return TheGame ? TheGame->GetRoom() : nullptr;
}

Sounder* kelSounder()
{
    return TheApplication ? TheApplication->GetSounder() : nullptr;
}

kelSound* kelGameSound()
{
    return TheGame ? TheGame->GetEffectsSound() : nullptr;
}

bool kelSoundEffectsOn()
{
    return TheGame && TheGame->SoundEffectsOn();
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

void kelRepaintScreen()
{
    if (Window* window = GameWindow())
        window->RepaintScreen();
}

void kelPause(uint32_t milliseconds)
{
    if (HasPlatform())
        Platform().Sleep(milliseconds);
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

// The unsigned difference is read as signed, so a wrap does no harm: from 0xFFFFFFFE to 3 is 5
// ticks. A clock that went back counts too: last 100 and now 40 give -60, which passes a period of
// 50. A failed test leaves `last` alone, so short waits add up.
bool kelPeriodPassed(uint32_t& last, int32_t period)
{
    const uint32_t now = kelNow();
    const int32_t elapsed = static_cast<int32_t>(now - last);
    // Negated in 64 bits, as the lowest 32-bit value has no positive counterpart.
    if ((elapsed < 0 ? -static_cast<int64_t>(elapsed) : elapsed) < period)
        return false;
    last = now;
    return true;
}

bool kelShowFrameRate()
{
    return ShowFrameRate != 0;
}

bool kelShowMousePosition()
{
    return ShowMousePosition != 0;
}
