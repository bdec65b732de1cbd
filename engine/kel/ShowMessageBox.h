#pragma once

#include <cstdint>

// Asks a question or shows a message; the answer is the platform's (IDOK, IDYES, ...). The
// owner is not used. While a room is up (other than the opening movie's) the box is the game's
// own, drawn over the room; before the first room, and over the movie, it is the system's.
int32_t ShowMessageBox(const void* owner, const char* text, const char* caption, uint32_t flags);
