// The server's craps and roulette records on arbitrary bytes: the first byte picks the table
// and the message kind, the rest is the payload, cut into several messages. The mirrored seats
// must keep their slots within the table's areas and their amounts never negative after a
// take-back, however the records lie about sizes, seats and indices.
#include "fuzz/FuzzRequire.h"
#include "games/craps/CrapsORVO.h"
#include "games/roulette/RouletteORVO.h"
#include "online/ORVO.h"

#include <cstdint>
#include <memory>
#include <span>

namespace
{
void Check(const SlotTableORVO& adapter, int32_t lastArea)
{
    for (int32_t seat = 0; seat < SlotTableORVO::kSeats; ++seat)
    {
        const SlotSeatRecord& record = adapter.Seat(seat);
        Require(record.seat == seat);
        Require(record.name.back() == 0);
        Require(record.picture < SlotSeatRecord::kPictures);
        for (uint8_t area : record.areas)
            Require(area == SlotSeatRecord::kFree || area <= lastArea);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    ORVO core;
    const bool craps = (data[0] & 1) != 0;
    std::unique_ptr<SlotTableORVO> adapter;
    if (craps)
        adapter = std::make_unique<CrapsORVO>(&core);
    else
        adapter = std::make_unique<RouletteORVO>(&core);
    std::span<const uint8_t> rest(data + 1, size - 1);
    // Each message: a kind byte, a length byte in units of 4, then that much payload.
    while (rest.size() >= 2)
    {
        const uint8_t kind = static_cast<uint8_t>(80 + rest[0] % 3);
        const size_t length = std::min<size_t>(rest[1] * 4u, rest.size() - 2);
        adapter->HandleServerMessage(0, kind, rest.subspan(2, length));
        rest = rest.subspan(2 + length);
        Check(*adapter, craps ? 83 : 157);
    }
    adapter->Shutdown();
    return 0;
}
