#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A scripted session with the service: who sits where, what the service answers, and the records
// and chat lines it hands the program, some of them only once the program has sent a given
// record. The text format is described where it is read, in Scenario.cpp.
class Scenario
{
public:
    static constexpr int32_t kSeats = 8;
    static constexpr int32_t kSlots = 9;
    static constexpr size_t kMaxName = 63;
    static constexpr size_t kMaxOption = 255;
    static constexpr size_t kMaxUserData = 1024;
    static constexpr size_t kMaxChat = 255;
    static constexpr size_t kMaxRecordData = 1024;
    static constexpr int32_t kMaxNotYet = 1000;
    // A larger file is read only this far, so a scenario cannot take the program's memory.
    static constexpr size_t kMaxFile = 1 << 20;

    // One answer of GetUserGameData: the text, no data (-1), or not yet available (0).
    struct UserData
    {
        enum Kind
        {
            Text,
            None,
            NotYet,
        };
        Kind kind = None;
        std::string text;
        // How many times a NotYet answer is given.
        int32_t times = 1;
    };

    // A record from a slot, or a line for the chat callback (slot -1 or 0-7 is then the player).
    struct Delivery
    {
        bool chat = false;
        int32_t slot = 0;
        int32_t kind = 0;
        std::vector<uint8_t> data;
        std::string text;
        // Held until the program sends a record of this kind ...
        std::optional<int32_t> afterKind;
        // ... whose first 32 bits are these (any when absent).
        std::optional<uint32_t> afterSubKind;
    };

    // Reads the text line by line; a bad line is skipped and described in `report` (one line
    // each, with its number), which may be null.
    static Scenario Parse(std::string_view text, std::string* report);

    int32_t ownSeat = 0;
    std::string names[kSeats];
    std::map<std::string, std::string> options;
    int32_t wasRunning = 0;
    std::vector<UserData> userData;
    std::vector<int32_t> connectStatuses;
    int32_t playerStatuses[kSeats] = {};
    std::vector<Delivery> deliveries;
    int32_t badLines = 0;

private:
    bool ParseLine(std::string_view line);
    bool ReadSeat(std::string_view line);
    bool ReadName(std::string_view line);
    bool ReadOption(std::string_view line);
    bool ReadRunning(std::string_view line);
    bool ReadUserData(std::string_view line);
    bool ReadConnect(std::string_view line);
    bool ReadPlayer(std::string_view line);
    // "after KIND SUB": takes the two words off the line into the delivery's trigger.
    bool ReadTrigger(std::string_view& line, Delivery& delivery);
    bool ReadChat(std::string_view line, Delivery delivery);
    bool ReadRecord(std::string_view line, Delivery delivery);
};
