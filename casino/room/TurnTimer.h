#pragma once

#include <cstdint>
#include <string>

class kelText;

// The on-line countdown of a betting turn, in whole seconds on the clock that drives the ticks:
// each second past, one is taken off and the text shows "<label>: <seconds>".
class TurnTimer
{
public:
    explicit TurnTimer(const char* label) : label(label) {}

    void Start(int32_t seconds);
    // True when this step took the last second off: the turn is over.
    bool Step(kelText* text);
    int32_t GetSeconds() const { return seconds; }

private:
    static constexpr uint64_t kSecondMs = 1000;

    std::string label;
    uint64_t stamp = 0;
    int32_t seconds = 0;
};
