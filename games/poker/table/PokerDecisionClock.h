#pragma once

#include <chrono>
#include <cstdint>

// Measures the computer seats' decisions for a caller that asks for it, such as the strength
// runner; with nobody listening a decision pays one test of a pointer.
class PokerDecisionClock
{
public:
    using Listener = void (*)(int64_t nanoseconds);

    static void Listen(Listener listener) { heard = listener; }

    PokerDecisionClock()
    {
        if (heard)
            start = std::chrono::steady_clock::now();
    }
    ~PokerDecisionClock()
    {
        if (heard)
            heard(std::chrono::duration_cast<std::chrono::nanoseconds>(
                      std::chrono::steady_clock::now() - start)
                      .count());
    }
    PokerDecisionClock(const PokerDecisionClock&) = delete;
    PokerDecisionClock& operator=(const PokerDecisionClock&) = delete;

private:
    static inline Listener heard = nullptr;
    std::chrono::steady_clock::time_point start{};
};
