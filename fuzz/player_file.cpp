// Arbitrary bytes as a player file: the reader must stay in bounds, refuse anything but a whole
// record, and a record it accepts must write out as a file that reads back to the same bytes,
// with names that end inside their fields and a brightness that is a number.
#include "casino/files/PlayerFile.h"
#include "casino/files/PlayerRecord.h"

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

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
    // Short inputs stand for whole records: the fuzzer's bytes are laid over a new record's.
    std::vector<uint8_t> bytes(PlayerRecord::kSize);
    PlayerRecord().Write(bytes.data());
    const bool whole = size == PlayerRecord::kSize;
    std::memcpy(bytes.data(), data, std::min(size, bytes.size()));

    PlayerRecord record;
    Check(record.Read(data, size) == whole);
    Check(record.Read(bytes.data(), bytes.size()));
    Check(std::memchr(record.name, 0, sizeof record.name) != nullptr);
    Check(std::memchr(record.fileName, 0, sizeof record.fileName) != nullptr);
    Check(std::isfinite(record.gamma) && record.gamma > 0);
    Check(record.character == nullptr);
    PlayerFile::NumberOf(record.fileName);

    std::vector<uint8_t> written(PlayerRecord::kSize), again(PlayerRecord::kSize);
    record.Write(written.data());
    PlayerRecord reread;
    Check(reread.Read(written.data(), written.size()));
    reread.Write(again.data());
    Check(written == again);
    return 0;
}
