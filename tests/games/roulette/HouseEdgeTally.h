#pragma once

// The house edge of each kind of spot over a run of spins: a unit staked on every spot, the
// kind's net of each spin tallied, and at the end each kind's edge checked within four standard
// errors of the double-zero value and the 38 pockets checked for fairness by chi-square.

#include "games/roulette/RouletteRules.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>

class HouseEdgeTally
{
public:
    static constexpr int kKinds = 8;

    HouseEdgeTally()
    {
        for (int spot = 0; spot < RouletteRules::kSpotCount; ++spot)
            ++spotsOfKind[RouletteRules::GetSpot(spot).kind];
    }

    // One spin: the number and each kind's net on it.
    void Add(int32_t number, const std::array<double, kKinds>& net)
    {
        ++hits[number];
        ++spins;
        for (int kind = 0; kind < kKinds; ++kind)
        {
            sum[kind] += net[kind];
            sumOfSquares[kind] += net[kind] * net[kind];
        }
    }

    // With `print`, the table goes to standard output.
    void Check(bool print, uint32_t seed) const
    {
        static constexpr const char* kNames[kKinds] = {"straight",        "split",       "street",
                                                       "corner",          "five-number", "six-line",
                                                       "column or dozen", "even-money"};
        const double count = static_cast<double>(spins);
        for (int kind = 0; kind < kKinds; ++kind)
        {
            const double mean = sum[kind] / count;
            const double error =
                std::sqrt(std::max(0.0, sumOfSquares[kind] / count - mean * mean) / count) /
                spotsOfKind[kind];
            const double edge = -mean / spotsOfKind[kind];
            const double expected = kind == RouletteRules::FiveNumber ? 3.0 / 38 : 2.0 / 38;
            if (print)
                std::printf("%-16s edge %6.3f%% +- %.3f%% (expected %.3f%%)\n", kNames[kind],
                            100 * edge, 100 * error, 100 * expected);
            // A unit on each of the 38 straights always nets -2: no spread at all there.
            EXPECT_LE(std::abs(edge - expected), 4 * error + 1e-9) << kNames[kind];
        }
        double chiSquare = 0;
        for (int64_t hit : hits)
            chiSquare += std::pow(static_cast<double>(hit) - count / 38, 2) / (count / 38);
        if (print)
            std::printf("%lld spins, seed %u: chi-square %.1f on 37 degrees of freedom\n",
                        static_cast<long long>(spins), seed, chiSquare);
        // The 0.1 % point of chi-square with 37 degrees of freedom.
        EXPECT_LT(chiSquare, 69.3);
    }

private:
    std::array<int, kKinds> spotsOfKind{};
    std::array<double, kKinds> sum{};
    std::array<double, kKinds> sumOfSquares{};
    std::array<int64_t, RouletteRules::kNumberCount> hits{};
    int64_t spins = 0;
};
