// A whole on-line craps session on random server records: whatever arrives, from whichever
// slot, the table plays on and the mirrored seats keep to the layout's 84 areas.
#include "fuzz/FuzzTableSession.h"
#include "fuzz/TableAdapterChecks.h"
#include "games/craps/CrapsORVO.h"
#include "games/craps/CrapsRules.h"

namespace
{
constexpr FuzzTableShape kShape = {"Craps $100", CrapsORVO::kStateSize, CrapsORVO::kSeatSize,
                                   TablePlay::kSize, kSlotTableSubKinds};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzTableInput<CrapsORVO>("tavrin-craps-adapter", kShape, data, size,
                                     [](const CrapsORVO& adapter)
                                     { RequireSaneSeats(adapter, CrapsRules::kAreaCount - 1); });
}
