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
    // Besides messages, a script may hold its own clock until the trace has said something, and
    // ask for a picture of the screen at a point in its time.
    enum class Step
    {
        Message,
        Await, // `text` is what the trace is to say
        Dump,  // `text` is the picture's path
    };

    struct TimedMessage
    {
        uint64_t time; // the script's clock, milliseconds
        PlatformMessage message;
        Step step = Step::Message;
        std::string text;
    };

    std::vector<TimedMessage> messages; // by time; lines of equal time keep their order
    std::vector<int32_t> answers;
    std::vector<std::string> errors; // one for each line that was skipped
};

InputScript ParseInputScript(std::string_view text);
// False, with the reason, when the file cannot be read or is too large to be a script.
bool LoadInputScript(const std::string& path, InputScript& script, std::string& error);
