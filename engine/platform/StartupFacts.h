#pragma once

#include <cstdint>
#include <string>

// Facts about the machine and the installation, written once by the start-up checks before the
// application exists and read everywhere after.
inline constexpr const char* kProductTitle = "Velmora Casino";
// The window title and class name carry the trademark sign after the first word.
inline constexpr const char* kProductTitleTrademark = "Velmora\xC2\xAE Casino";
inline constexpr const char* kDataDiscPackageName = "VELMORA.PRF";
inline constexpr const char* kHelpFileName = "VELMORA.HLP";
inline constexpr const char* kSettingsFileName = "VELMORA.INI";
inline constexpr const char* kSettingsSection = "Settings";

extern std::string ProgramPath;   // full path of the program file; empty when unknown
extern std::string ProgramFolder; // ProgramPath up to and including its last '/'
extern std::string HelpFilePath;
extern int32_t IsWin32s;
extern uint8_t SoundSampleBits;
extern uint8_t DisplayBitsPerPixel;
extern int64_t MemoryBudget; // bytes the program may hold before the cache gives memory back
extern int32_t LowMemory;
extern char DataDiscDrive;     // 0: the data lies in the program folder
extern int32_t AutoReturnRoom; // 9000 when started with "-startNetGame", else 0
