#pragma once

#include <array>
#include <cstdint>
#include <string>

// The names of the players who won a billion dollars, kept in a file of 1000 bytes: fifteen
// slots of fifteen scrambled bytes, then bytes the game keeps as they were read.
class HallOfFame
{
public:
    static constexpr const char* kFileName = "zav.bin";
    static constexpr int32_t kFileSize = 1000;
    static constexpr int32_t kSlots = 15;
    static constexpr int32_t kSlotSize = 15;

    using Names = std::array<std::string, kSlots>;
    using Bytes = std::array<uint8_t, kFileSize>;

    // A missing or short file reads as empty slots past its end.
    static Names ReadNames(const std::string& path = kFileName);
    // The first free slot of 0..13 takes the name, else slot 14 is replaced. False, with the
    // file left as it was, when it could not be written.
    static bool AddMember(const char* name, const std::string& path = kFileName);

    static uint8_t Scramble(uint8_t byte);
    static uint8_t Unscramble(uint8_t byte);

private:
    static Bytes Read(const std::string& path);
    static int32_t FreeSlot(const Bytes& bytes);
};
