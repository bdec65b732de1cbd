#pragma once

#include "outside/sound/SoundLibraryApi.h"

#include <cstdint>

// The sound library's entries, resolved by name when the library is loaded.
struct SoundLibraryEntries
{
#define TAVRIN_SOS_POINTER(name, result, parameters) result(*name) parameters = nullptr;
    TAVRIN_SOS_ENTRIES(TAVRIN_SOS_POINTER)
#undef TAVRIN_SOS_POINTER
};

// The library's file, looked for in the program folder only.
inline constexpr const char* kSoundLibraryFile = "sos9503.so";
inline constexpr uint32_t kSoundLibraryMissing = 0x390000;

// 0, or 0x390000 when the library cannot be loaded or lacks an entry the game calls. Counted:
// every successful load is paired with one FreeSoundLibrary.
uint32_t LoadSoundLibrary();
void FreeSoundLibrary();
// The entries; all null while the library is not loaded.
const SoundLibraryEntries& SoundLibrary();
// Writes "SOS Error: ", the library's text for the code, and a line end to the debug output.
void ReportSoundError(uint32_t error);
