#pragma once

// The library's string table: the modem's status lines (4000 + status code) and the errors it
// reports (3000 + error code).

#include <array>
#include <string_view>

class PilvoStrings
{
public:
    // Empty when the table has no such string.
    static std::string_view Find(int id);
};
