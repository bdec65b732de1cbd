#pragma once

#include "engine/platform/PlatformMessage.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A script of input for the headless back end: timed platform messages and the answers to the
// message boxes, in order. The format is described where it is parsed.
struct InputScript
{
    struct TimedMessage
    {
        uint64_t time; // headless clock, milliseconds
        PlatformMessage message;
    };

    std::vector<TimedMessage> messages; // by time; lines of equal time keep their order
    std::vector<int32_t> answers;
    std::vector<std::string> errors; // one for each line that was skipped
};

InputScript ParseInputScript(std::string_view text);
// False, with the reason, when the file cannot be read or is too large to be a script.
bool LoadInputScript(const std::string& path, InputScript& script, std::string& error);
