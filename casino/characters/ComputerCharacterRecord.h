#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// A computer character's record (a CPLY resource, numbered character + 1): its portrait for a
// left-hand and a right-hand seat, idle lip sync, habits, hand gestures, speech bases and name.
struct ComputerCharacterRecord
{
    static constexpr int32_t kMostHabits = 20;
    static constexpr int32_t kGestures = 12;
    static constexpr std::size_t kNameSize = 16;
    // Everything up to and including the name's length byte.
    static constexpr std::size_t kFixedSize = 385;

    // Indexed by side: 0 a left-hand seat, 1 a right-hand one.
    struct Placement
    {
        int32_t bodyView = 0;
        int32_t faceView = 0;
        int32_t faceOffsetX = 0;
        int32_t faceOffsetY = 0;
    };

    std::array<Placement, 2> placements{};
    std::array<int32_t, 3> speechBases{};
    int32_t idleSync = 0;
    std::array<int32_t, 2> idleFaceViews{};
    std::array<int32_t, kGestures> gestures{};
    int32_t habitCount = 0;
    std::array<std::array<int32_t, kMostHabits>, 2> habitViews{};
    std::array<int32_t, kMostHabits> habitSyncs{};
    // Cut to 15 characters, always terminated.
    char name[kNameSize] = {};

    // False, leaving the record as it was, when the bytes cannot hold the fixed part. A habit
    // count outside 0 to 20 is taken as 0; a name running past the end is cut there.
    bool Read(const uint8_t* bytes, std::size_t size);
};
