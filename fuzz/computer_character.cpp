// Arbitrary bytes as a computer character's record: the reader must stay in bounds, accept
// exactly the inputs that hold the fixed part, and leave a habit count the tables can index
// and a name that ends inside its field.
#include "casino/characters/ComputerCharacterRecord.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace
{
void Check(bool holds)
{
    if (!holds)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ComputerCharacterRecord record;
    const bool read = record.Read(data, size);
    Check(read == (size >= ComputerCharacterRecord::kFixedSize));
    Check(record.habitCount >= 0 && record.habitCount <= ComputerCharacterRecord::kMostHabits);
    Check(std::memchr(record.name, 0, sizeof record.name) != nullptr);
    if (read)
        Check(std::strlen(record.name) <= std::min<size_t>(data[384], 15));
    return 0;
}
