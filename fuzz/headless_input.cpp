// The headless input script parser on arbitrary bytes.

#include "engine/platform/headless/InputScript.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const InputScript script =
        ParseInputScript(std::string_view(reinterpret_cast<const char*>(data), size));
    // Messages must be in time order, and equal times are allowed. Starting at 1 lets an empty
    // script or a single message pass without a comparison.
    for (size_t i = 1; i < script.messages.size(); ++i)
        if (script.messages[i - 1].time > script.messages[i].time)
            __builtin_trap();
    return 0;
}
