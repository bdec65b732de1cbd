#pragma once

#include <cstdint>

// The program's entry: refuses a second copy in the same working folder, notes the on-line
// start switch, runs the start-up checks, then creates and runs the application. Returns the
// exit code.
int32_t WinMain(const char* commandLine);

// Fills the start-up facts and decides by the severity of what it found whether the program
// may start: 1 to go on, 0 to stop. Only the last failing check's message is shown.
int32_t RunStartupChecks();

struct MemoryFacts
{
    int64_t budget;
    int32_t lowMemory;
};
MemoryFacts MemoryFactsFor(uint64_t physicalBytes);

// Held locked by the running copy, in the working folder, where its player files live.
inline constexpr const char* kInstanceLockFileName = "VELMORA.LCK";
