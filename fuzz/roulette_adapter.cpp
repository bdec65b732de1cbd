// A whole on-line roulette session on random server records: whatever arrives, from whichever
// slot, the wheel spins on and the mirrored seats keep to the layout's 158 spots.
#include "fuzz/FuzzTableSession.h"
#include "fuzz/TableAdapterChecks.h"
#include "games/roulette/RouletteORVO.h"
#include "games/roulette/RouletteRules.h"

namespace
{
constexpr FuzzTableShape kShape = {"Roulette $100", RouletteORVO::kStateSize,
                                   RouletteORVO::kSeatSize, TablePlay::kSize, kSlotTableSubKinds};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzTableInput<RouletteORVO>(
        "tavrin-roulette-adapter", kShape, data, size,
        [](const RouletteORVO& adapter)
        { RequireSaneSeats(adapter, RouletteRules::kSpotCount - 1); });
}
