#pragma once

#include <cstdint>
#include <ctime>
#include <sys/resource.h>

class PokerGame;
class PokerPlayer;

// Measures the computer seats' decisions for a caller that asks for it, such as the strength
// runner; with nobody listening a decision pays one test of a pointer. The time is the thread's
// own processor time, so a decision is not charged for the moments another program had the
// processor. The listener also hears the table and the seat, so that it can say what the slowest
// decision was deciding, and what of its time the kernel spent on the thread's behalf (page
// faults served, memory reclaimed or compacted for it), which the deciders' own work is not.
class PokerDecisionClock
{
public:
    struct Cost
    {
        int64_t nanoseconds = 0;
        int64_t kernelNanoseconds = 0;
        int64_t pageFaults = 0;
        // Times the thread was taken off the processor against its will.
        int64_t preemptions = 0;
    };
    using Listener = void (*)(const Cost& cost, const PokerGame& game, const PokerPlayer& seat);

    static void Listen(Listener listener) { heard = listener; }

    PokerDecisionClock(const PokerGame& game, const PokerPlayer& seat) : game(game), seat(seat)
    {
        if (heard)
            start = Now();
    }
    ~PokerDecisionClock()
    {
        if (!heard)
            return;
        const Cost end = Now();
        const Cost cost{end.nanoseconds - start.nanoseconds,
                        end.kernelNanoseconds - start.kernelNanoseconds,
                        end.pageFaults - start.pageFaults, end.preemptions - start.preemptions};
        heard(cost, game, seat);
    }
    PokerDecisionClock(const PokerDecisionClock&) = delete;
    PokerDecisionClock& operator=(const PokerDecisionClock&) = delete;

private:
    // The thread's totals so far.
    static Cost Now()
    {
        Cost now;
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        now.nanoseconds = int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
        rusage usage{};
        if (getrusage(RUSAGE_THREAD, &usage) == 0)
        {
            now.kernelNanoseconds = int64_t{usage.ru_stime.tv_sec} * 1'000'000'000 +
                                    int64_t{usage.ru_stime.tv_usec} * 1'000;
            now.pageFaults = usage.ru_minflt + usage.ru_majflt;
            now.preemptions = usage.ru_nivcsw;
        }
        return now;
    }

    static inline Listener heard = nullptr;
    const PokerGame& game;
    const PokerPlayer& seat;
    Cost start;
};
