/*
 * A colour of three 8-bit channels, black by default, compared channel by channel.
 */
#pragma once

#include <cstdint>

struct Rgb
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};
