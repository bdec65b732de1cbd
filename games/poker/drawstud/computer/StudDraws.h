#pragma once

#include <cstdint>

// The random draws of the draw and stud hands (the stud deciders, the simple draw's computer
// seats, the showdown): the application's generator, or a test's script.
class StudDraws
{
public:
    using DrawFunction = uint32_t (*)(uint32_t n);
    static void UseDraw(DrawFunction draw);
    // 0 to n - 1; 0 without drawing when n is 0 or below.
    static int32_t Below(int64_t n);
};
