#pragma once

#include <cstdint>
#include <string>

// The stakes of an on-line table as its name tells them, read as the clients read it.
namespace TableStakes
{
inline constexpr int32_t kStakes[] = {25, 100, 500, 2500};

// 0 to 3: "$25", "$100", "$500", "$2,500" or "$2500"; a later match wins, since "$2500" also
// holds "$25".
int32_t IndexOf(const std::string& tableName);
} // namespace TableStakes
