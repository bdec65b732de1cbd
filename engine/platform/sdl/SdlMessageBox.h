#pragma once

#include <SDL.h>
#include <cstdint>
#include <span>

// The system message box on the desktop, with the platform's MB_* flags and ID* answers.
struct MessageBoxButton
{
    int32_t answer;
    const char* label;
};

// The buttons of a box by its flags' button set, in the order shown; unknown sets show OK.
std::span<const MessageBoxButton> MessageBoxButtons(uint32_t flags);
// The answer that Escape gives: Cancel where the box has it, OK for a box of OK alone; 0 where
// Escape does nothing (Yes and No, Abort, Retry and Ignore).
int32_t EscapeAnswer(uint32_t flags);
// The answer of a box closed without a button: as Escape where Escape answers, else the last
// button, the one that commits to least (No, Ignore).
int32_t ClosedAnswer(uint32_t flags);

// Shows the box over `parent` (none before the window exists) and waits for the answer.
// Enter takes the first button. When the desktop cannot show a box, the text goes to standard
// error and the first button answers.
int32_t ShowSdlMessageBox(SDL_Window* parent, const char* text, const char* caption,
                          uint32_t flags);
