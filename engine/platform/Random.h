#pragma once

#include "engine/platform/Object.h"

#include <array>
#include <cstdint>
#include <optional>

// R250 shift-register generator of 250 words whose table is filled by the Park-Miller minimal
// standard generator. Owners reseed before use: seed 0 leaves all but 32 words zero.
class Random : public Object
{
public:
    Random();

    // Seeds below 2^31 - 1 start the generator as they stand; larger ones are taken modulo
    // 2^31 - 1, and a multiple of it as 1. GetSeed still answers the seed given.
    void Seed(uint32_t seed);
    // A number from 0 to n - 1; 0 when n is 0.
    uint32_t Next(uint32_t n);

    uint32_t GetSeed() const { return seed; }

    static constexpr int kWords = 250;

private:
    static uint32_t StartState(uint32_t seed);
    uint32_t ParkMillerStep();

    uint32_t seed = 0;
    std::array<uint32_t, kWords> table{};
    int32_t index = 0;
    uint32_t state = 0;
};

// The application's generator: RandomBelow (n) draws 0 to n - 1 (0 without drawing when n is 0);
// RandomRange (low, high) draws low to high.
uint32_t RandomBelow(uint32_t n);
int32_t RandomRange(int32_t low, int32_t high);

// The generator behind RandomBelow and RandomRange; the application sets it while it exists.
void SetApplicationRandom(Random* random);

// The seed of every generator that starts from the clock (the application's, the tables'): the
// calendar time in seconds, or, once a scripted run fixed a seed, that seed counted on in seconds
// by the platform's clock, so that the run repeats exactly.
uint32_t ClockSeed();
// Nothing gives the clock back.
void SetClockSeed(std::optional<uint32_t> seed);
