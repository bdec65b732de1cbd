#pragma once

#include "games/poker/drawstud/computer/StudDecisionKit.h"

#include <algorithm>
#include <cstdint>

// The pot odds a stud decider's call must beat, bent by the personality's call noise: three draws
// of the street's range (added, taken off, added), then the decider's own noise for the street,
// which is handed the call noise capped at 10; the sum never goes below -19 twentieths.
namespace stud_call_threshold
{
constexpr int32_t kLowestNoise = -19;
constexpr int32_t kMostCap = 10;

// The range of the three draws: the call noise over a draw of 1 to 5 on the first betting street
// (`street` 0), over a draw of 1 to 2 on the second, then times the rivals still in.
inline int32_t NoiseRange(int32_t callNoise, int32_t street, int32_t seatsLive)
{
    using stud_decision::Draw;
    if (street == 0)
        return callNoise / (Draw(5) + 1);
    if (street == 1)
        return callNoise / (Draw(2) + 1);
    return static_cast<int16_t>(callNoise * (seatsLive - 1));
}

template <typename StreetNoise>
double CallThreshold(int32_t range, int32_t callNoise, StreetNoise streetNoise)
{
    using stud_decision::Draw;
    int32_t noise = Draw(range);
    noise -= Draw(range);
    noise += Draw(range);
    noise += streetNoise(std::min(callNoise, kMostCap));
    return 1 + 0.05 * std::max(noise, kLowestNoise);
}
} // namespace stud_call_threshold
