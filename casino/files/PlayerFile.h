#pragma once

#include <cstdint>
#include <string>

struct PlayerRecord;

// The player files "user0.log" to "user99.log", one record each, in the working folder. Only names of that form are ever opened or written, so no name stored in a record can
// reach another file or folder.
namespace PlayerFile
{
inline constexpr int32_t kFiles = 100;

// "user<number>.log"; empty for a number outside 0 to 99.
std::string NameOf(int32_t number);
// The number of a player file's name, or -1 when the name is not one.
int32_t NumberOf(const char* fileName);

// True when a whole record was read.
bool Read(PlayerRecord& record, const char* fileName);
// Replaces the file; false when it could not be written, the old file then left whole.
bool Write(const PlayerRecord& record, const char* fileName);
// The first of the files 0 to 99 that reads whole and carries `name`: its file name, with its
// record in `record`; empty when none does.
std::string Find(const char* name, PlayerRecord& record);
} // namespace PlayerFile
