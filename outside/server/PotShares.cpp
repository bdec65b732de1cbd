/*
 * Slices the stakes into pots from the lowest live stake upward. Divide asks NextLevel for the
 * next level, collects each stake's part between floor and level, and lets Best choose who shares
 * it. Since a level is itself a live stake, Best finds at least one hand and the division by its
 * size holds.
 */
#include "outside/server/PotShares.h"

#include <algorithm>
#include <numeric>

namespace
{
// The smallest live stake above the floor, 0 when none is left.
int64_t NextLevel(const std::vector<PotShares::Stake>& stakes, int64_t floor)
{
    int64_t level = 0;
    for (const PotShares::Stake& stake : stakes)
        if (stake.live && stake.dollars > floor && (level == 0 || stake.dollars < level))
            level = stake.dollars;
    return level;
}

// The best live hands that reach the level, first in the order given.
std::vector<size_t> Best(const std::vector<PotShares::Stake>& stakes, int64_t level, bool high)
{
    std::vector<size_t> best;
    for (size_t n = 0; n < stakes.size(); ++n)
    {
        if (!stakes[n].live || stakes[n].dollars < level)
            continue;
        const HandValue leader = best.empty() ? HandValue() : stakes[best[0]].value;
        const bool better =
            best.empty() || (high ? leader.Less(stakes[n].value) : stakes[n].value.Less(leader));
        if (better)
            best.clear();
        if (better || stakes[n].value == leader)
            best.push_back(n);
    }
    return best;
}
} // namespace

std::vector<int64_t> PotShares::Divide(const std::vector<Stake>& stakes, bool high)
{
    std::vector<int64_t> won(stakes.size(), 0);
    int64_t floor = 0;
    size_t top = stakes.size();
    // Stakes of 10 live with the best hand, 30 live and 50 folded make a pot of 30 for the first
    // and one of 40 for the second. The 20 folded dollars above 30 belong to no level, so the
    // final step adds them to the second.
    for (int64_t level = NextLevel(stakes, 0); level != 0; level = NextLevel(stakes, floor))
    {
        int64_t pot = 0;
        for (const Stake& stake : stakes)
            pot += std::clamp<int64_t>(stake.dollars - floor, 0, level - floor);
        const std::vector<size_t> best = Best(stakes, level, high);
        const auto share = pot / static_cast<int64_t>(best.size());
        for (size_t n : best)
            won[n] += share;
        won[best[0]] += pot - share * static_cast<int64_t>(best.size());
        floor = level;
        top = best[0];
    }
    if (top < stakes.size())
    {
        const int64_t staked =
            std::accumulate(stakes.begin(), stakes.end(), int64_t{0},
                            [](int64_t sum, const Stake& s) { return sum + s.dollars; });
        won[top] += staked - std::accumulate(won.begin(), won.end(), int64_t{0});
    }
    return won;
}
