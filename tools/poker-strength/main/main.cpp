// tavrin-poker-strength: a seeded headless tournament of the ten computer personalities at one
// poker game, in rotating seatings beside a chair that only checks or calls. It prints each
// personality's and the calling chair's winnings in early-round bets per 100 hands with their
// standard errors, the slowest computer decision and whether the table's money stayed whole.

#include "games/RegisterGames.h"
#include "games/poker/table/PokerDecisionClock.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"
#include "tools/poker-strength/StrengthTable.h"
#include "tools/poker-strength/StrengthTally.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int32_t kPassTheTrash = 22;
// Computer chairs only. With the calling chair that makes seven players, and the chair left open
// reports personality -1, which the tally loop passes over.
constexpr int32_t kTrashChairs = 6;
constexpr int32_t kFullChairs = 7;

// hands is the total for the whole run, split among the jobs, while batch is counted within one
// job.
struct Options
{
    int32_t variant = 5;
    int64_t hands = 1000;
    uint32_t seed = 1;
    int32_t jobs = 1;
    int64_t batch = 160;
    // A program folder whose resource package the room draws; none by default, which plays the
    // same hands without decoding a picture.
    std::string data;
};

// Holds one job's figures and also the run's total: TakeReport adds up the counts, keeps the
// largest times and lets a single failed entry clear entered. A stalled hand is included in hands
// but not in the tally, and since a job stops there, stalled is at most 1 for a job. Times are in
// nanoseconds.
struct JobResult
{
    int64_t hands = 0;
    int64_t stalled = 0;
    int64_t broken = 0;
    int64_t callerFolds = 0;
    int64_t frames = 0;
    int64_t slowest = 0;
    // The same past each job's first hand, whose decisions also pay for the tables the
    // deciders build on first use.
    int64_t slowestWarm = 0;
    // What the slowest decision past the first hand was deciding, to play it again.
    std::string slowestSituation = "none";
    int32_t bigBlind = 0;
    bool entered = true;
};

// HearDecision is a plain function that is told neither job nor hand, so it and RunJob share these
// variables. Each job is a forked process with its own copy, so they need no locking, and the
// parent's copies keep their starting values.
int64_t slowestDecision = 0;
int64_t slowestWarmDecision = 0;
std::string slowestWarmSituation = "none";
bool warm = false;
int32_t currentJob = 0;
int64_t currentHand = 0;

// The name is worked out here from the game's kind, hi-lo mode and split rule; the game is not
// asked who decided. Seven-card stud counts as plain only when both the mode and the rule are 0.
const char* DeciderName(const PokerGame& game)
{
    switch (game.GetKind())
    {
        case PokerGame::kPassTheTrash:
            return "trash";
        case PokerGame::kFiveCardStud:
            return "five-card-stud";
        case PokerGame::kSevenCardStud:
            return game.GetHiLoMode() == 0 && game.GetSplitRule() == 0 ? "stud" : "stud-split";
        case PokerGame::kTexasHoldem:
        case PokerGame::kOmaha:
        case PokerGame::kCincinnati:
        case PokerGame::kCrissCross:
            return "board";
        default:
            return "draw";
    }
}

// One line of words: where in the run the decision came, the game's rules, the street as the
// seat's card count, the seats dealt in and still live, every card the seat could see, and who
// decided.
std::string Situation(const PokerGame& game, const PokerPlayer& seat)
{
    int32_t dealt = 0;
    int32_t live = 0;
    // Starts with all the seat's own cards, face down or up; the loop adds only the up cards of
    // others, and skips the seat itself so that its own are not counted twice. A seat holding 4
    // cards against two opponents showing 2 each has seen 8.
    int32_t seen = seat.GetCards().Count();
    for (int32_t k = 0; k < PokerGame::kSeats; ++k)
    {
        const PokerPlayer* other = game.GetSeat(k);
        if (!other || other->GetKind() == PokerPlayer::kEmpty || other->GetCards().Count() == 0)
            continue;
        ++dealt;
        // Live needs kIn, but the up cards below count for any status except kOut.
        live += other->GetStatus() == PokerPlayer::kIn ? 1 : 0;
        if (other != &seat && other->GetStatus() != PokerPlayer::kOut)
            seen += other->GetUpCards().Count();
    }
    // The text must hold no line break, because it ends the first line of the job's report and
    // TakeReport splits the report at the first one.
    std::ostringstream out;
    out << "job " << currentJob << " hand " << currentHand << " variant " << game.GetVariant()
        << " wild " << game.GetWildRule() << " hi-lo " << game.GetHiLoMode() << " split "
        << game.GetSplitRule() << " chair " << seat.GetSeat() << " cards "
        << seat.GetCards().Count() << " up " << seat.GetUpCards().Count() << " dealt " << dealt
        << " live " << live << " seen " << seen << " decider " << DeciderName(game)
        << " personality " << seat.GetPersonality();
    return out.str();
}

// Called during PlayHand for the decisions the clock reports. The overall maximum covers every
// decision heard; the warm one starts with the second hand and also stores its situation, which is
// built only when a new maximum is found.
void HearDecision(const PokerDecisionClock::Cost& cost, const PokerGame& game,
                  const PokerPlayer& seat)
{
    slowestDecision = std::max(slowestDecision, cost.nanoseconds);
    if (warm && cost.nanoseconds > slowestWarmDecision)
    {
        slowestWarmDecision = cost.nanoseconds;
        char kernel[160];
        std::snprintf(kernel, sizeof kernel,
                      "; in the kernel %.3f ms, page faults %lld, preempted %lld times",
                      static_cast<double>(cost.kernelNanoseconds) / 1e6,
                      static_cast<long long>(cost.pageFaults),
                      static_cast<long long>(cost.preemptions));
        slowestWarmSituation = Situation(game, seat) + kernel;
    }
}

bool ParseOptions(int argc, char** argv, Options& options)
{
    // Takes arguments as name and value pairs, so a repeated option keeps its last value and an
    // unknown name fails at once.
    for (int i = 1; i + 1 < argc; i += 2)
    {
        const std::string name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--variant")
            options.variant = std::atoi(value);
        else if (name == "--hands")
            options.hands = std::atoll(value);
        else if (name == "--seed")
            options.seed = static_cast<uint32_t>(std::strtoul(value, nullptr, 10));
        else if (name == "--jobs")
            options.jobs = std::atoi(value);
        else if (name == "--batch")
            options.batch = std::atoll(value);
        else if (name == "--data")
            options.data = value;
        else
            return false;
    }
    // argc counts the program name, so complete pairs make it odd; a last name without a value
    // makes it even and fails. Text that is not a number reads as 0, which is refused here for
    // hands, jobs and batch.
    return argc % 2 == 1 && options.hands > 0 && options.jobs > 0 && options.batch > 0;
}

// One job's share of the hands, played in this process; the report goes to `out`.
std::string RunJob(const Options& options, int32_t job, int64_t first, int64_t count)
{
    // Listening starts before the table exists, so decisions of the first hand are heard too.
    PokerDecisionClock::Listen(HearDecision);
    currentJob = job;
    StrengthTally tally(options.batch);
    JobResult result;
    {
        // Each job gets its own clock seed, wrapping at 32 bits: with seed 1, jobs 0 and 1 use
        // 7919 and 7920. Neighbouring seeds share none until a run has more than 7919 jobs.
        StrengthTable table(options.data, options.seed * 7919u + static_cast<uint32_t>(job));
        const int32_t chairs = options.variant == kPassTheTrash ? kTrashChairs : kFullChairs;
        result.entered = table.Enter(options.variant, chairs);
        // When the table was not entered no hand is played, and the report still goes out with 0
        // hands and entered as 0.
        for (int64_t i = 0; result.entered && i < count; ++i)
        {
            // Hands are numbered across the whole run, so a job continues the seating rotation
            // where its share begins instead of repeating block 0.
            currentHand = first + i;
            const StrengthTable::Hand hand = table.PlayHand(first + i);
            result.bigBlind = table.BigBlind();
            result.frames += hand.frames;
            ++result.hands;
            // Set only after a hand has been played, which keeps the first hand's decisions out of
            // the warm maximum.
            warm = true;
            if (!hand.whole)
                ++result.broken;
            if (hand.callerFolded)
                ++result.callerFolds;
            if (!hand.finished)
            {
                ++result.stalled;
                // The table is still in the middle of that hand, so the job ends here, before its
                // unfinished winnings can reach the tally.
                break;
            }
            // The personality doubles as the tally's kind, with 0 for the calling chair. Winning
            // $30 at an early-round bet of $10 adds 3.
            for (size_t chair = 0; chair < hand.won.size(); ++chair)
                if (hand.personality[chair] >= 0)
                    tally.Add(hand.personality[chair],
                              static_cast<double>(hand.won[chair]) / result.bigBlind);
            // Comes after all chairs are added, so that one hand never straddles two batches.
            tally.EndHand();
        }
    }
    // TakeReport reads these fields in this same order, so change both together. The situation
    // comes last because it contains spaces.
    std::ostringstream out;
    out << "job " << result.hands << ' ' << result.stalled << ' ' << result.broken << ' '
        << result.callerFolds << ' ' << result.frames << ' ' << slowestDecision << ' '
        << slowestWarmDecision << ' ' << result.bigBlind << ' ' << (result.entered ? 1 : 0) << ' '
        << slowestWarmSituation << '\n'
        << tally.Write();
    return out.str();
}

std::string ReadAll(int fd)
{
    // Reading ends when the write end of the pipe is closed everywhere, which is why the parent
    // closes its own copy right after the fork.
    std::string text;
    char buffer[65536];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    return text;
}

// The job's first line, then its batches into the tally; false when the report is not whole.
bool TakeReport(const std::string& text, JobResult& total, StrengthTally& tally)
{
    const size_t end = text.find('\n');
    if (end == std::string::npos)
        return false;
    std::istringstream head(text.substr(0, end));
    std::string word;
    JobResult job;
    int32_t entered = 0;
    if (!(head >> word >> job.hands >> job.stalled >> job.broken >> job.callerFolds >> job.frames >>
          job.slowest >> job.slowestWarm >> job.bigBlind >> entered) ||
        word != "job")
        return false;
    // Takes the rest of the line, spaces included, after skipping the one that separates it from
    // the number.
    std::getline(head >> std::ws, job.slowestSituation);
    // A scratch tally: if a later line is bad, the batches already read from this report never
    // reach the run's tally or totals. Its batch size plays no part, since no hand is added to it.
    StrengthTally batches(1);
    if (!batches.Read(text.substr(end + 1)))
        return false;
    tally.Merge(batches);
    total.hands += job.hands;
    total.stalled += job.stalled;
    total.broken += job.broken;
    total.callerFolds += job.callerFolds;
    total.frames += job.frames;
    total.slowest = std::max(total.slowest, job.slowest);
    // The situation moves together with its time, so the two always describe the same decision.
    if (job.slowestWarm > total.slowestWarm)
    {
        total.slowestWarm = job.slowestWarm;
        total.slowestSituation = job.slowestSituation;
    }
    // A job that played no hand reports 0 here, and the maximum ignores it.
    total.bigBlind = std::max(total.bigBlind, job.bigBlind);
    total.entered = total.entered && entered != 0;
    return true;
}

void Print(const Options& options, const JobResult& total, const StrengthTally& tally,
           double seconds)
{
    std::printf("variant %d: %lld hands, %d jobs, seed %u, early-round bet $%d, %lld batches\n",
                options.variant, static_cast<long long>(total.hands), options.jobs, options.seed,
                total.bigBlind, static_cast<long long>(tally.Batches()));
    std::printf("%-14s %10s %10s %8s\n", "seat", "hands", "BB/100", "SE");
    for (int32_t kind = 0; kind < StrengthTally::kKinds; ++kind)
    {
        // Counts closed batches only: 1000 hands in one job with batches of 160 show 960 for the
        // calling chair, while the heading says 1000.
        const StrengthTally::Figure figure = tally.Of(kind);
        const std::string name = kind == 0 ? "always-call" : "personality " + std::to_string(kind);
        std::printf("%-14s %10lld %10.2f %8.2f\n", name.c_str(),
                    static_cast<long long>(figure.hands), figure.perHundred, figure.standardError);
    }
    std::printf("slowest decision: %.3f ms of processor time; past the first hand %.3f ms\n",
                static_cast<double>(total.slowest) / 1e6,
                static_cast<double>(total.slowestWarm) / 1e6);
    std::printf("slowest past the first hand: %s\n", total.slowestSituation.c_str());
    std::printf("frames a hand: %.0f; hands a second: %.1f\n",
                total.hands ? static_cast<double>(total.frames) / static_cast<double>(total.hands)
                            : 0,
                seconds > 0 ? static_cast<double>(total.hands) / seconds : 0);
    std::printf("stalled hands: %lld\n", static_cast<long long>(total.stalled));
    std::printf("always-call folds: %lld\n", static_cast<long long>(total.callerFolds));
    std::printf("money whole: %s (%lld hands off)\n", total.broken == 0 ? "yes" : "no",
                static_cast<long long>(total.broken));
}
} // namespace

int main(int argc, char** argv)
{
    // Done before the forks, so each child inherits the registered games.
    RegisterGames();
    Options options;
    if (!ParseOptions(argc, argv, options))
    {
        std::fprintf(stderr,
                     "usage: %s [--variant N] [--hands N] [--seed N] [--jobs N] "
                     "[--batch HANDS] [--data PROGRAM-FOLDER]\n",
                     argv[0]);
        return 2;
    }
    // A job counts only whole batches: with fewer hands than a batch each, every seat would
    // show 0 hands and the run would look played.
    if (options.hands / options.jobs < options.batch)
    {
        std::fprintf(stderr,
                     "%s: --hands %lld gives each of the %d jobs fewer hands than a batch of "
                     "%lld, so no hand would be counted; give at least --jobs x --batch = %lld "
                     "hands\n",
                     argv[0], static_cast<long long>(options.hands), options.jobs,
                     static_cast<long long>(options.batch),
                     static_cast<long long>(options.batch) * options.jobs);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::pair<pid_t, int>> children;
    for (int32_t job = 0; job < options.jobs; ++job)
    {
        // Shares differ by one hand at most, so each job holds at least one whole batch.
        const int64_t first = options.hands * job / options.jobs;
        // The share ends where the next one starts, leaving no gap or overlap: 1000 hands over 3
        // jobs start at 0, 333 and 666 and count 333, 333 and 334.
        const int64_t count = options.hands * (job + 1) / options.jobs - first;
        int fds[2];
        if (count <= 0 || pipe(fds) != 0)
            continue;
        const pid_t pid = fork();
        if (pid == 0)
        {
            close(fds[0]);
            const std::string report = RunJob(options, job, first, count);
            const bool written =
                write(fds[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
            close(fds[1]);
            // Leaves without running the exit handlers or flushing the stdio buffers copied from
            // the parent. The table was already destroyed inside RunJob, which removed its folder.
            _exit(written ? 0 : 1);
        }
        // Without this the parent would hold a write end itself and ReadAll would never see the
        // end of the report.
        close(fds[1]);
        if (pid < 0)
            close(fds[0]);
        else
            children.emplace_back(pid, fds[0]);
    }
    JobResult total;
    StrengthTally tally(options.batch);
    bool reportsWhole = !children.empty();
    for (const auto& [pid, fd] : children)
    {
        // Read before waiting: a child whose report is larger than the pipe can hold blocks in
        // write until the parent drains it, so waiting first could hang both.
        const std::string text = ReadAll(fd);
        close(fd);
        int status = 0;
        waitpid(pid, &status, 0);
        // TakeReport stands first so that it still runs, and adds this job's figures, after an
        // earlier report has failed.
        reportsWhole = TakeReport(text, total, tally) && reportsWhole;
    }
    // Elapsed time over all jobs together, so hands a second rises with the number of jobs that
    // really run in parallel.
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Print(options, total, tally, seconds);
    if (!reportsWhole || !total.entered)
        std::printf("a job failed to report or to reach the table\n");
    // Figures are printed either way; the exit status is 0 only when every condition here holds,
    // and 2 is kept for bad arguments.
    return reportsWhole && total.entered && total.broken == 0 && total.stalled == 0 &&
                   total.callerFolds == 0
               ? 0
               : 1;
}
