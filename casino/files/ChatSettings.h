#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The on-line chat's choices, its window's place and its line count per room: the whole of the
// 168-byte file "chatinfo.log", kept beside the player files. A new record holds the values used
// when the file is missing.
struct ChatSettings
{
    static constexpr std::size_t kSize = 168;
    static constexpr int32_t kRooms = 15;
    static constexpr const char* kFileName = "chatinfo.log";

    struct Position
    {
        int32_t x = -1;
        int32_t y = -1;
    };

    int32_t logOn = 0;
    int32_t balloonsOn = 1;
    int32_t fade = 0;
    int16_t logTimerSeconds = 30;
    int16_t balloonSeconds = 5;
    std::array<Position, kRooms> windowPositions{};
    std::array<int16_t, kRooms> lineCounts{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    // Unused; kept so that a record is written back as it was read.
    uint16_t spare = 0;

    // False, leaving the record as it was, unless `size` is exactly the file's.
    bool Read(const uint8_t* bytes, std::size_t size);
    void Write(uint8_t* bytes) const; // kSize bytes
};
