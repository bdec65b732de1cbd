#pragma once

#include <cstdint>
#include <span>

// One clickable spot of a lobby area, as the area's table lists it; its position in the table is
// its cel in the area's shape view.
struct HotSpotRecord
{
    static constexpr int32_t kDoor = 1;
    static constexpr int32_t kGame = 2;
    static constexpr int32_t kLoanOffice = 3;
    static constexpr int32_t kGrandPrizeDisplay = 4;
    static constexpr int32_t kHiddenSpot = 5;

    int32_t kind;
    // Door: the area; game: the room, then stakes or machine kind or variant, coin value or
    // stakes, grand-prize flag; hidden spot: 1 and the clicks it takes.
    int32_t a;
    int32_t b;
    int32_t c;
    int32_t d;
    const char* caption;
};

// A part of the casino the lobby shows: its background, its spots (the area number is also the
// view holding their shapes) and its ambient props, numbered on from the first.
struct LobbyArea
{
    static constexpr int32_t kEntrance = 1203;

    int32_t area;
    int32_t background;
    std::span<const HotSpotRecord> spots;
    int32_t firstAmbientView;
    int32_t ambientCount;

    // Any unknown number is the entrance.
    static const LobbyArea& Find(int32_t area);
    static std::span<const LobbyArea> All();
};
