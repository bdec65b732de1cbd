// Arbitrary bytes as a parameter text: a value found is at most 127 characters, a number found is
// within its range, and nothing is read past the record.
#include "casino/online/ParameterText.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An exact copy, so that a read past the record's end is caught.
    const std::vector<uint8_t> record(data, data + size);
    for (const char* name : {"PLAYERNUM", "VERSION", "STRING", "SOUND", "COUNT", ""})
    {
        const auto value = ParameterText::Find(record, name);
        if (value && value->size() > ParameterText::kMaxValue)
            std::abort();
        const auto number = ParameterText::FindInt(record, name, -1, 8);
        if (number && (*number < -1 || *number > 8))
            std::abort();
    }
    return 0;
}
