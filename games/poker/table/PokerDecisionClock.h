#pragma once

#include <cstdint>
#include <ctime>

class PokerGame;
class PokerPlayer;

// Measures the computer seats' decisions for a caller that asks for it, such as the strength
// runner; with nobody listening a decision pays one test of a pointer. The time is the thread's
// own processor time, so a decision is not charged for the moments another program had the
// processor. The listener also hears the table and the seat, so that it can say what the slowest
// decision was deciding.
class PokerDecisionClock
{
public:
    using Listener = void (*)(int64_t nanoseconds, const PokerGame& game, const PokerPlayer& seat);

    static void Listen(Listener listener) { heard = listener; }

    PokerDecisionClock(const PokerGame& game, const PokerPlayer& seat) : game(game), seat(seat)
    {
        if (heard)
            start = Now();
    }
    ~PokerDecisionClock()
    {
        if (heard)
            heard(Now() - start, game, seat);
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
    const PokerGame& game;
    const PokerPlayer& seat;
    int64_t start = 0;
};
