// Compressed sounds come from resource files: the decoder must stay inside the code stream
// whatever size the header claims.
#include "engine/platform/CmpDecoder.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
    {
        return 0;
    }
    // The first two bytes choose how much output is asked for, up to 128 KB.
    const std::size_t wanted = (static_cast<std::size_t>(data[0]) << 9) | (data[1] << 1);
    std::vector<std::uint8_t> stream(data + 2, data + size); // exact-size copy for ASan
    std::vector<std::uint8_t> output(wanted);
    const std::size_t written = DecodeCmpCodes(stream.data(), stream.size(), output.data(), wanted);
    if (written > wanted || written > 4 * stream.size())
    {
        __builtin_trap();
    }
    return 0;
}
