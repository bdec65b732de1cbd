// A whole on-line pai gow session on random server records: whatever arrives, from whichever
// slot, the deal and the showdown play on with real cards only, none dealt twice.
#include "fuzz/FuzzTableSession.h"
#include "fuzz/TableAdapterChecks.h"
#include "games/paigow/PaigowORVO.h"

namespace
{
constexpr uint32_t kSubKinds[] = {
    PaigowORVO::kResetRound,   PaigowORVO::kRequestBet,  PaigowORVO::kBet,
    PaigowORVO::kDeal,         PaigowORVO::kRequestHand, PaigowORVO::kHand,
    PaigowORVO::kChangeGender, PaigowORVO::kPartialBank, 9,
    PaigowORVO::kShowdown};
constexpr FuzzTableShape kShape = {"Pai Gow $100", PaigowORVO::kStateSize, PaigowSeatRecord::kSize,
                                   PaigowORVO::kPlaySize, kSubKinds};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzTableInput<PaigowORVO>("tavrin-paigow-adapter", kShape, data, size,
                                      [](const PaigowORVO& adapter) { RequireSaneSeats(adapter); });
}
