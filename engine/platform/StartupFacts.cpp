/*
 * Storage for the start-up facts, with the values that hold until the start-up checks replace
 * them.
 */
#include "engine/platform/StartupFacts.h"

std::string ProgramPath;
std::string ProgramFolder;
std::string HelpFilePath;
int32_t IsWin32s = 0;
uint8_t SoundSampleBits = 0;
uint8_t DisplayBitsPerPixel = 0;
int64_t MemoryBudget = 8'388'608;
int32_t LowMemory = 0;
char DataDiscDrive = 0;
int32_t AutoReturnRoom = 0;
