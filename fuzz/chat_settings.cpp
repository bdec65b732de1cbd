// Arbitrary bytes as the chat settings file: the reader must stay in bounds, accept only a
// whole file and write an accepted one back byte for byte; anything else leaves the record as
// it was.
#include "casino/files/ChatSettings.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> defaults(ChatSettings::kSize);
    ChatSettings().Write(defaults.data());

    ChatSettings settings;
    const bool accepted = settings.Read(data, size);
    std::vector<uint8_t> written(ChatSettings::kSize);
    settings.Write(written.data());
    const bool rewritten =
        accepted ? std::memcmp(written.data(), data, size) == 0 : written == defaults;
    if (accepted != (size == ChatSettings::kSize) || !rewritten)
        std::abort();
    return 0;
}
