#pragma once

#include <cstdint>

// Asks a question or shows a message; the answer is the platform's (IDOK, IDYES, ...). The
// owner is not used. Until the game's own dialog exists every box is the system's, which is
// what the opening movie and the time before the first room get anyway.
int32_t ShowMessageBox(const void* owner, const char* text, const char* caption, uint32_t flags);
