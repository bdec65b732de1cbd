// Arbitrary bytes as the hall-of-fame file: reading stays in bounds whatever its length, names
// are at most a slot long, and adding a winner writes a whole file that keeps the other slots.
#include "casino/files/HallOfFame.h"
#include "fuzz/FuzzFile.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz_file::PathOf(HallOfFame::kFileName);
    if (!fuzz_file::Write(path, data, size))
        return 0;
    const HallOfFame::Names before = HallOfFame::ReadNames(path);
    for (const std::string& name : before)
        if (name.size() > static_cast<size_t>(HallOfFame::kSlotSize))
            std::abort();
    if (!HallOfFame::AddMember("Winner", path))
        std::abort();
    const HallOfFame::Names after = HallOfFame::ReadNames(path);
    if (std::filesystem::file_size(path) != static_cast<uintmax_t>(HallOfFame::kFileSize))
        std::abort();
    int32_t changed = 0;
    for (int32_t slot = 0; slot < HallOfFame::kSlots; ++slot)
        changed += before[slot] != after[slot];
    if (changed > 1)
        std::abort();
    return 0;
}
