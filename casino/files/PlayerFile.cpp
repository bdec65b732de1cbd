/*
 * Ties the numbers 0 to 99 to file names and reads, writes and searches the records behind them.
 * Read and Write put the name through NumberOf first, so any other name fails before a file is
 * touched.
 */
#include "casino/files/PlayerFile.h"

#include "casino/files/PlayerRecord.h"
#include "engine/platform/StartupFacts.h"
#include "engine/platform/files/WholeFile.h"

#include <array>
#include <cstring>

namespace PlayerFile
{
namespace
{
constexpr const char* kPrefix = "user";
constexpr const char* kSuffix = ".log";
// Has to stay the length of kPrefix, as NumberOf starts reading digits there.
constexpr std::size_t kPrefixLength = 4;

std::string PathOf(const std::string& fileName)
{
    return fileName;
}
} // namespace

std::string NameOf(int32_t number)
{
    if (number < 0 || number >= kFiles)
        return {};
    return kPrefix + std::to_string(number) + kSuffix;
}

// Exactly the names NameOf makes: no sign, no leading zero, nothing after the suffix.
int32_t NumberOf(const char* fileName)
{
    if (std::strncmp(fileName, kPrefix, kPrefixLength) != 0)
        return -1;
    int32_t number = 0;
    const char* digit = fileName + kPrefixLength;
    for (int i = 0; i < 2 && *digit >= '0' && *digit <= '9'; ++i)
        number = number * 10 + (*digit++ - '0');
    // Building the name again checks the rest of it: "user07.log" gives 7, whose name is
    // "user7.log", so the answer is -1. "user123.log" stops at 12 and fails in the same way.
    return NameOf(number) == fileName ? number : -1;
}

bool Read(PlayerRecord& record, const char* fileName)
{
    if (NumberOf(fileName) < 0)
        return false;
    std::array<uint8_t, PlayerRecord::kSize> bytes;
    // The buffer starts uninitialised, so it is parsed only after the whole file has been read
    // into it.
    return ReadWholeFile(PathOf(fileName), bytes.data(), bytes.size()) &&
           record.Read(bytes.data(), bytes.size());
}

bool Write(const PlayerRecord& record, const char* fileName)
{
    if (NumberOf(fileName) < 0)
        return false;
    std::array<uint8_t, PlayerRecord::kSize> bytes;
    record.Write(bytes.data());
    return ReplaceWholeFile(PathOf(fileName), bytes.data(), bytes.size());
}

std::string Find(const char* name, PlayerRecord& record)
{
    for (int32_t number = 0; number < kFiles; ++number)
    {
        const std::string fileName = NameOf(number);
        // A local record, so that files that do not match leave the caller's record alone.
        PlayerRecord read;
        if (Read(read, fileName.c_str()) && read.HasName(name))
        {
            record = read;
            return fileName;
        }
    }
    return {};
}
} // namespace PlayerFile
