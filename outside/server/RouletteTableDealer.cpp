/*
 * Supplies the roulette part of a slot table: which bets stand, how a number is drawn and what
 * each spot returns. Decide must run before Settle, which reads the number it leaves behind; the
 * same number goes into the history that WriteHeader copies out.
 */
#include "outside/server/RouletteTableDealer.h"

#include "games/roulette/RouletteRules.h"

#include <algorithm>

namespace
{
constexpr SlotTableDealer::Game kRoulette = {
    RouletteTableDealer::kGameNumber,
    32,
    {160, 0, 156, RouletteRules::kSpotCount - 1, 0},
};
} // namespace

RouletteTableDealer::RouletteTableDealer(const std::string& tableName, TableDesk& desk,
                                         const Settings& settings)
    : SlotTableDealer(tableName, desk, settings, kRoulette)
{
    history.fill(kEmpty);
}

// Bytes 6 to 31: the numbers spun, oldest first.
void RouletteTableDealer::WriteHeader(std::span<uint8_t> header) const
{
    std::copy(history.begin(), history.end(), header.begin());
}

bool RouletteTableDealer::IsChangeAllowed(int32_t, int32_t, int32_t, int32_t to) const
{
    return to == 0 || (to >= Minimum() && to <= Maximum());
}

void RouletteTableDealer::Decide()
{
    const bool isLoaded = loaded >= 0 && loaded < RouletteRules::kNumberCount;
    number = isLoaded ? loaded : static_cast<int32_t>(RandomBelow(RouletteRules::kNumberCount));
    // A loaded number serves one spin; the next is random again.
    loaded = -1;
    auto end = std::find(history.begin(), history.end(), kEmpty);
    if (end == history.end())
    {
        // A full board moves its oldest number to the end, where the new one overwrites it.
        std::rotate(history.begin(), history.begin() + 1, history.end());
        end = history.end() - 1;
    }
    *end = static_cast<uint8_t>(number);
}

// A spot shows what it pays back, its stake with the winnings, and 0 when it lost: every bet
// is decided by the spin.
SlotTableDealer::Outcome RouletteTableDealer::Settle(int32_t spot, int32_t amount) const
{
    Outcome outcome;
    // A spot paying 35 to 1 returns 36 times its stake; the 64-bit product is capped only for
    // display.
    if (RouletteRules::SpotWins(spot, number))
        outcome.returned = int64_t{amount} * (RouletteRules::Payout(spot) + 1);
    outcome.shown = static_cast<int32_t>(std::min<int64_t>(outcome.returned, INT32_MAX));
    return outcome;
}
