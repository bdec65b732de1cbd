/*
 * Converts a play message to and from its 16 bytes: the sub-kind at offset 0, the value at 4 and
 * the seat flags from 12. Bytes 8 to 11 are skipped in reading and written as zero.
 */
#include "games/blackjack/BjPlayRecord.h"

#include "games/blackjack/BjWireBytes.h"

#include <algorithm>

namespace
{
constexpr size_t kValue = 4;
constexpr size_t kNamed = 12;
} // namespace

std::optional<BjPlayRecord> BjPlayRecord::Read(std::span<const uint8_t> bytes)
{
    // Longer input is accepted and its tail ignored.
    if (bytes.size() < kSize)
        return std::nullopt;
    BjPlayRecord record;
    record.subKind = static_cast<uint32_t>(BjWireBytes::ReadI32(bytes, 0));
    record.value = BjWireBytes::ReadI32(bytes, kValue);
    std::copy_n(bytes.begin() + kNamed, kSeats, record.named.begin());
    return record;
}

std::array<uint8_t, BjPlayRecord::kSize> BjPlayRecord::Bytes() const
{
    std::array<uint8_t, kSize> bytes{};
    BjWireBytes::WriteI32(bytes, 0, static_cast<int32_t>(subKind));
    BjWireBytes::WriteI32(bytes, kValue, value);
    std::copy(named.begin(), named.end(), bytes.begin() + kNamed);
    return bytes;
}

int32_t BjPlayRecord::FirstNamed() const
{
    for (int32_t seat = 0; seat < kSeats; ++seat)
        if (named[seat] != 0)
            return seat;
    // Reached when all flags are zero.
    return kNoSeat;
}
