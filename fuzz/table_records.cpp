// The server's craps, roulette and pai gow records on arbitrary bytes: the first byte picks the
// table, the rest is cut into messages. The mirrored seats must keep their slots within the
// table's areas, names ended and cards real and never dealt twice, however the records lie
// about sizes, seats and indices.
#include "casino/online/ORVO.h"
#include "fuzz/TableAdapterChecks.h"
#include "games/craps/CrapsORVO.h"
#include "games/paigow/PaigowORVO.h"
#include "games/roulette/RouletteORVO.h"

#include <cstdint>
#include <memory>
#include <span>

namespace
{
// Each message: a kind byte, a length byte in units of 4, then that much payload.
template <class Visit> void ForEachMessage(std::span<const uint8_t> rest, Visit visit)
{
    while (rest.size() >= 2)
    {
        const uint8_t kind = static_cast<uint8_t>(80 + rest[0] % 3);
        const size_t length = std::min<size_t>(rest[1] * 4u, rest.size() - 2);
        visit(kind, rest.subspan(2, length));
        rest = rest.subspan(2 + length);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // A newer peer of an earlier input would leave every later one unread.
    OutOfDateVersion = 0;
    ORVO core;
    std::span<const uint8_t> rest(data + 1, size - 1);
    if (data[0] % 3 == 2)
    {
        PaigowORVO adapter(&core);
        ForEachMessage(rest,
                       [&](uint8_t kind, std::span<const uint8_t> payload)
                       {
                           adapter.HandleServerMessage(0, kind, payload);
                           RequireSaneSeats(adapter);
                       });
        return 0;
    }
    const bool craps = data[0] % 3 == 1;
    std::unique_ptr<SlotTableORVO> adapter;
    if (craps)
        adapter = std::make_unique<CrapsORVO>(&core);
    else
        adapter = std::make_unique<RouletteORVO>(&core);
    ForEachMessage(rest,
                   [&](uint8_t kind, std::span<const uint8_t> payload)
                   {
                       adapter->HandleServerMessage(0, kind, payload);
                       RequireSaneSeats(*adapter, craps ? 83 : 157);
                   });
    return 0;
}
