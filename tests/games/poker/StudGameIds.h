#pragma once

#include <cstdint>

// The stud family's game ids at the poker table.
namespace stud_games
{
constexpr int32_t kSevenCardStud = 3;
constexpr int32_t kSevenCardStudHome = 10;
constexpr int32_t kSevenCardStudHiLoHome = 11;
constexpr int32_t kFiveCardStud = 15;
constexpr int32_t kBaseball = 16;
constexpr int32_t kHighChicago = 17;
constexpr int32_t kMurder = 18;
constexpr int32_t kTheBitch = 19;
constexpr int32_t kPassTheTrash = 22;
} // namespace stud_games
