#include "engine/platform/Random.h"

#include "engine/platform/PlatformBackend.h"

#include <ctime>

namespace
{
constexpr int32_t kMultiplier = 16807;
constexpr int32_t kModulus = 2147483647; // 2^31 - 1
constexpr int32_t kQuotient = 127773;    // kModulus / kMultiplier
constexpr int32_t kRemainder = 2836;     // kModulus % kMultiplier
constexpr int kPartnerDistance = 103;
constexpr int kForcedWords = 32;
constexpr int kForcedFirst = 3;
constexpr int kForcedStride = 5;

Random* applicationRandom = nullptr;
std::optional<uint32_t> fixedClockSeed;
} // namespace

Random::Random()
{
    Seed(0);
}

uint32_t Random::ParkMillerStep()
{
    // Schrage's method keeps 16807 x state inside 32 signed bits; the state stays below 2^31.
    const int32_t x = static_cast<int32_t>(state);
    int32_t next = kMultiplier * (x % kQuotient) - kRemainder * (x / kQuotient);
    if (next < 0)
        next += kModulus;
    state = static_cast<uint32_t>(next);
    return state;
}

// Park-Miller works on 1 to 2^31 - 2, and 0 stays 0. Seeds from 2^31 - 1 up (the calendar
// clock reaches 2^31 in 2038) would take the signed step out of that range, so they are taken
// modulo 2^31 - 1; one that is a multiple of it starts from 1 rather than from the fixed point
// that only seed 0 is meant to give.
uint32_t Random::StartState(uint32_t seed)
{
    if (seed < static_cast<uint32_t>(kModulus))
        return seed;
    const uint32_t folded = seed % static_cast<uint32_t>(kModulus);
    return folded != 0 ? folded : 1;
}

void Random::Seed(uint32_t newSeed)
{
    seed = newSeed;
    state = StartState(newSeed);
    index = 0;
    for (uint32_t& word : table)
    {
        const uint32_t x1 = ParkMillerStep();
        const uint32_t x2 = ParkMillerStep();
        word = (x2 << 8) ^ x1;
    }
    // Makes the forced words linearly independent as bit vectors, so the register never
    // collapses into a short cycle.
    for (int k = 0; k < kForcedWords; ++k)
    {
        uint32_t& word = table[kForcedFirst + kForcedStride * k];
        word = (word & (0xFFFFFFFFu >> k)) | (0x80000000u >> k);
    }
}

uint32_t Random::Next(uint32_t n)
{
    if (n == 0)
        return 0;
    uint32_t mask = 1;
    while (mask < n)
        mask = (mask << 1) | 1;
    for (;;)
    {
        const int32_t j = index;
        const int32_t partner = (j + kPartnerDistance) % kWords;
        table[j] ^= table[partner];
        const uint32_t r = table[j];
        index = j + 1 == kWords ? 0 : j + 1;
        if ((r & mask) < n)
            return r & mask;
    }
}

void SetApplicationRandom(Random* random)
{
    applicationRandom = random;
}

uint32_t RandomBelow(uint32_t n)
{
    if (n == 0 || !applicationRandom)
        return 0;
    return applicationRandom->Next(n);
}

int32_t RandomRange(int32_t low, int32_t high)
{
    const uint32_t span = static_cast<uint32_t>(high) - static_cast<uint32_t>(low) + 1;
    if (span == 0 || !applicationRandom)
        return low;
    return static_cast<int32_t>(static_cast<uint32_t>(low) + applicationRandom->Next(span));
}

void SetClockSeed(std::optional<uint32_t> seed)
{
    fixedClockSeed = seed;
}

uint32_t ClockSeed()
{
    if (!fixedClockSeed)
        return static_cast<uint32_t>(std::time(nullptr));
    // Counted on from the seed by the platform's clock, which a scripted run drives itself: two
    // reseeds a second apart differ, and the same run repeats them exactly.
    const uint64_t seconds = HasPlatform() ? Platform().Milliseconds() / 1000 : 0;
    return *fixedClockSeed + static_cast<uint32_t>(seconds);
}
