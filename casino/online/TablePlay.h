#pragma once

#include "engine/platform/ByteReader.h"

#include <array>
#include <cstdint>
#include <span>

// A craps or roulette play message: four 32-bit words, the last holding one flag byte a seat.
struct TablePlay
{
    static constexpr std::size_t kSize = 16;

    uint32_t kind = 0;
    int32_t value = 0;
    int32_t second = 0;
    std::array<uint8_t, 4> flags{};

    // False when the payload is short.
    bool Read(std::span<const uint8_t> bytes)
    {
        if (bytes.size() < kSize)
            return false;
        ByteReader reader(bytes.data(), kSize);
        kind = reader.Read32();
        value = static_cast<int32_t>(reader.Read32());
        second = static_cast<int32_t>(reader.Read32());
        for (uint8_t& flag : flags)
            flag = reader.Read8();
        return true;
    }

    // The seat a confirmation is about: the first flagged 1; -1 for none.
    int32_t FirstFlagged() const
    {
        for (int32_t seat = 0; seat < 4; ++seat)
            if (flags[seat] == 1)
                return seat;
        return -1;
    }

    std::array<uint8_t, kSize> Write() const
    {
        std::array<uint8_t, kSize> bytes{};
        for (int32_t word = 0; word < 3; ++word)
        {
            const uint32_t number = word == 0   ? kind
                                    : word == 1 ? static_cast<uint32_t>(value)
                                                : static_cast<uint32_t>(second);
            for (int32_t shift = 0; shift < 4; ++shift)
                bytes[4 * word + shift] = static_cast<uint8_t>(number >> (8 * shift));
        }
        for (int32_t seat = 0; seat < 4; ++seat)
            bytes[12 + seat] = flags[seat];
        return bytes;
    }
};
