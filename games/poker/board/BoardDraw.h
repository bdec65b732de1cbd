#pragma once

#include <cstdint>

// The board-card deciders' random draws, in the order the decisions make them: the
// application's generator, or a test's script, which sees every n asked (0 included).
class BoardDraw
{
public:
    using Function = uint32_t (*)(uint32_t n);

    // Null goes back to the application's generator.
    static void Use(Function function);
    // 0 to n - 1; 0 when n is below 1, which draws nothing from the generator.
    static int32_t Below(int32_t n);
};
