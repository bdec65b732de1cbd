#pragma once

#include <cstdint>
#include <ctime>

// Measures the computer seats' decisions for a caller that asks for it, such as the strength
// runner; with nobody listening a decision pays one test of a pointer. The time is the thread's
// own processor time, so a decision is not charged for the moments another program had the
// processor.
class PokerDecisionClock
{
public:
    using Listener = void (*)(int64_t nanoseconds);

    static void Listen(Listener listener) { heard = listener; }

    PokerDecisionClock()
    {
        if (heard)
            start = Now();
    }
    ~PokerDecisionClock()
    {
        if (heard)
            heard(Now() - start);
    }
    PokerDecisionClock(const PokerDecisionClock&) = delete;
    PokerDecisionClock& operator=(const PokerDecisionClock&) = delete;

private:
    static int64_t Now()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
    }

    static inline Listener heard = nullptr;
    int64_t start = 0;
};
