#pragma once

#include <array>
#include <cstdint>

// The rules of the double-zero layout that need no screen: the 158 spots with their kinds and
// places, which spots a number wins, the payouts, the categories the computer players size their
// bets by, and the wheel whose start cel alone decides the number. The table, the simulations and
// the on-line dealer all call these.
namespace RouletteRules
{

inline constexpr int kSpotCount = 158;
inline constexpr int kNumberCount = 38;
// The double zero, shown as "00", and the id of its straight-up spot.
inline constexpr int kDoubleZero = 37;
inline constexpr int kMaxWinningSpots = 18;

enum SpotKind : int32_t
{
    Straight,
    Split,
    Street,
    Corner,
    FiveNumber,
    SixLine,
    ColumnOrDozen,
    EvenMoney,
};

struct Spot
{
    SpotKind kind;
    // Where the spot's chips, tag and win highlight are placed, in table pixels.
    std::array<int16_t, 2> centre;
};

const Spot& GetSpot(int spot);
// What a win on the spot pays to 1.
int32_t Payout(int spot);
// Whether the spot wins on the number (0 to 37).
bool SpotWins(int spot, int number);
// The spots that win on the number, the straight-up spot first, ended by -1.
const std::array<int16_t, kMaxWinningSpots + 1>& WinningSpots(int number);

// The category of a spot the computer players size their bets by, and its name.
int32_t GetSpotCategory(int spot);
const char* GetCategoryName(int32_t category);

// The wheel: 114 cels, three a pocket.
inline constexpr int kWheelCels = 114;
int32_t NumberAtPocket(int pocket);
// The number a spin that starts at this cel of the wheel lands on.
int32_t NumberForStartCel(int32_t startCel);
// Draws the start cel as the spin does: 0 to 112 until a multiple of 3, so each pocket is as
// likely as any other.
using DrawBelow = uint32_t (*)(uint32_t n);
int32_t DrawStartCel(DrawBelow draw);

// A seat's chips: three looks of its colour, and where they stand on a spot.
int32_t SeatChipColour(int seat);
std::array<int16_t, 2> SeatChipOffset(int seat);

} // namespace RouletteRules
