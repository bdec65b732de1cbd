#pragma once

#include "games/machines/VPBestHandAI.h"

#include <cstdint>

// The tutorial's strategy texts: the advised play, a blank line and the reason.
class VPStrategyText
{
public:
    static constexpr int32_t kCodes = 53;
    // The room copies a text into a buffer of this size.
    static constexpr int32_t kBufferSize = 1024;

    // The text of an advice code on that machine kind; null for a code no rule list gives.
    static const char* For(AdviceCode code, MachineKind kind);
};
