#pragma once

#include <cstdint>

// The prize of the grand-prize slot machines: what it is, its two pictures and its sticker
// price in whole dollars, which always ends in 99.
struct GrandPrize
{
    static constexpr int32_t kBoat = 0;
    static constexpr int32_t kCar = 1;
    static constexpr int32_t kTruck = 2;

    int32_t kind = kBoat;
    int32_t firstPicture = 0;
    int32_t secondPicture = 0;
    int32_t stickerPrice = 0;

    // A new prize from the application's generator.
    static GrandPrize Pick();
};
