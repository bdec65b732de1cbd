#pragma once

// The registration library's trace: to the file PILVO_TRANSCRIPT names, where the answer-file
// runs also write what the wizard showed, and to standard error when PILVO_TRACE is set.

#include <string_view>

class PilvoTrace
{
public:
    static void Line(std::string_view text);
    // A line of what the wizard showed, for the transcript only.
    static void Shown(std::string_view text);
};
