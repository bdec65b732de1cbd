#pragma once

#include "engine/platform/PlatformMessage.h"
#include "engine/platform/sdl/PictureLayout.h"

#include <SDL.h>
#include <cstdint>
#include <vector>

// The platform messages that one SDL event of the keyboard, the mouse or the window's close
// makes, in the order the window procedure is to handle them; none for other events.
// `modifiers` is the keyboard's modifier state (SDL_Keymod bits) as the event stream stood at
// the event, which text and mouse events do not carry themselves; `layout` places the picture
// in the window, so that mouse positions come out in picture pixels.
//
// Keys follow the desktop conventions the game was made for: a key pressed with Alt held (and
// without Ctrl), and F10, is a system key; a key let go while Alt is held is the system's
// alone. The characters that the desktop's text input leaves out (Enter, Escape, Backspace,
// Tab, and Ctrl with a letter) follow their key down, as the text of a typed character does.
std::vector<PlatformMessage> TranslateSdlEvent(const SDL_Event& event, uint16_t modifiers,
                                               const PictureLayout& layout);
