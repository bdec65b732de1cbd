/*
 * Packs a dealer's data into one wire record: a five-byte header, then the data copied behind it.
 */
#include "outside/server/TableDesk.h"

#include <algorithm>

std::vector<uint8_t> TableDesk::Record(uint8_t tableCode, uint8_t kind,
                                       std::span<const uint8_t> data)
{
    constexpr size_t kHeader = 5;
    const auto length = static_cast<uint32_t>(data.size());
    std::vector<uint8_t> record(kHeader + data.size());
    // Low byte first: 300 bytes of data give 44, 1, 0. Data must stay below 16777216 bytes to fit
    // the three.
    record[0] = static_cast<uint8_t>(length);
    record[1] = static_cast<uint8_t>(length >> 8);
    record[2] = static_cast<uint8_t>(length >> 16);
    record[3] = tableCode;
    record[4] = kind;
    std::copy(data.begin(), data.end(), record.begin() + kHeader);
    return record;
}
