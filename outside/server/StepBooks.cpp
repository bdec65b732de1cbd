/*
 * Ties the hall's output to the books: what a step queued for the clients is released only after
 * the step's account changes are committed. When a commit fails, the hall is paused and EndStep
 * retries at growing intervals, until it succeeds or the longest wait is over and the affected
 * tables' play is voided.
 */
#include "outside/server/StepBooks.h"

#include "outside/server/Accounts.h"
#include "outside/server/ServerHall.h"

#include <algorithm>
#include <cstdio>

StepBooks::StepBooks(Accounts& books, ServerHall& hall) : books(books), hall(hall)
{
    books.SetGrouped(true);
    hall.HoldOutput(true);
}

void StepBooks::EndStep(uint64_t nowMs)
{
    if (!waiting)
    {
        if (books.CommitGroup())
            hall.ReleaseHeld();
        else
            Fail(nowMs);
        return;
    }
    // The time limit below is checked only after a failed retry, so the books get a last try
    // before play is voided.
    if (nowMs < retryAtMs)
        return;
    if (books.RetryGroup())
    {
        std::fprintf(stderr, "tavrin-server: the books are written again\n");
        hall.ReleaseHeld();
        // Clears `waiting`, so the closing EndStep call commits and goes no deeper.
        Resume();
    }
    else if (nowMs - failedAtMs >= kMostWaitMs)
    {
        waiting = false;
        Void();
        Resume();
    }
    else
    {
        delayMs = std::min(delayMs * 2, kLongestRetryMs);
        retryAtMs = nowMs + delayMs;
        return;
    }
    // What the clients sent while the tables stood still has been played now; its changes are
    // committed with this step.
    EndStep(nowMs);
}

void StepBooks::Fail(uint64_t nowMs)
{
    std::fprintf(stderr, "tavrin-server: the books could not be written; the tables wait\n");
    waiting = true;
    failedAtMs = nowMs;
    delayMs = kFirstRetryMs;
    retryAtMs = nowMs + delayMs;
    hall.SetPaused(true);
}

void StepBooks::Resume()
{
    waiting = false;
    hall.SetPaused(false);
}

void StepBooks::Void()
{
    const std::set<int32_t> tables = books.AbandonGroup();
    const bool refunded = books.VoidRounds(tables);
    for (const int32_t table : tables)
    {
        std::fprintf(stderr, "tavrin-server: table %d's play is void; its stakes %s\n", table,
                     refunded ? "are refunded" : "stay in escrow until the next start");
        hall.VoidTable(table, refunded ? kVoidedLine : kClosedLine, !refunded);
    }
    // Released last, after the affected tables have been voided.
    hall.ReleaseHeld();
}
