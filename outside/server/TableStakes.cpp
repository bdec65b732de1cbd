/*
 * Finds which stake a table's name carries, giving 0 when it carries none.
 */
#include "outside/server/TableStakes.h"

#include <algorithm>
#include <iterator>

namespace TableStakes
{
int32_t IndexOf(const std::string& tableName)
{
    constexpr const char* kTexts[] = {"$25", "$100", "$500", "$2,500", "$2500"};
    constexpr int32_t kLast = 3;
    int32_t index = 0;
    // For "$2500", entry 0 matches first through "$25"; entry 4 matches later and is brought down
    // to 3.
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(kTexts)); ++i)
        if (tableName.find(kTexts[i]) != std::string::npos)
            index = std::min(i, kLast);
    return index;
}
} // namespace TableStakes
