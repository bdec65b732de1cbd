#pragma once

#include <cstdint>
#include <set>

class Accounts;
class ServerHall;

// The books' side of a server step. The step's changes share one transaction, and what the hall
// sends because of them waits until it is committed: a stake or a settlement is never announced
// before it is on the disk. A commit that fails is tried again, waiting longer each time, while
// the tables stand still; when the books stay unwritable for too long, every table with changes
// in it has its open rounds voided, their stakes given back in one transaction, or, when even
// that fails, left in escrow for the refund at the next start, the table closed.
class StepBooks
{
public:
    static constexpr uint64_t kFirstRetryMs = 50;
    static constexpr uint64_t kLongestRetryMs = 1000;
    static constexpr uint64_t kMostWaitMs = 5000;

    static constexpr const char* kVoidedLine =
        "The casino could not record this table's last play, so it does not count: every stake "
        "in it is back in your bank. Please sit down again.";
    static constexpr const char* kClosedLine =
        "The casino could not record this table's last play, so it does not count: its stakes "
        "go back to your bank when the casino opens again. This table is closed.";

    StepBooks(Accounts& books, ServerHall& hall);
    StepBooks(const StepBooks&) = delete;
    StepBooks& operator=(const StepBooks&) = delete;

    // Ends a step at that time: commits its changes and lets the hall send what waited for them,
    // or, while the books fail, tries again when it is time.
    void EndStep(uint64_t nowMs);
    // Whether a failed commit waits to be tried again, and when.
    bool Waiting() const { return waiting; }
    uint64_t RetryAtMs() const { return retryAtMs; }

private:
    void Fail(uint64_t nowMs);
    void Resume();
    void Void();

    Accounts& books;
    ServerHall& hall;
    bool waiting = false;
    uint64_t failedAtMs = 0;
    uint64_t retryAtMs = 0;
    uint64_t delayMs = kFirstRetryMs;
};
