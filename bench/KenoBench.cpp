#include "bench/BenchCasino.h"
#include "casino/files/KenoHistory.h"
#include "casino/files/PlayerFile.h"
#include "casino/files/PlayerRecord.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <sys/resource.h>

namespace
{
// The processor time of the process so far, in the program and in the system, in milliseconds.
struct ProcessorTime
{
    double user = 0;
    double system = 0;
};

ProcessorTime ProcessorTimeSoFar()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto milliseconds = [](const timeval& time)
    { return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3; };
    return {milliseconds(usage.ru_utime), milliseconds(usage.ru_stime)};
}

// The end of one keno game at its worst: every one of the 100 player files holds 100 open
// tickets covering it, so each file is read, settled and replaced. The processor time splits
// into the program's own and the system's, which the replacements' writes and syncs take.
void EndKenoGameOverFullFiles(benchmark::State& state)
{
    BenchCasino casino("keno-bench", false);
    Game& game = casino.GetGame();
    for (int32_t number = 0; number < PlayerFile::kFiles; ++number)
    {
        PlayerRecord record;
        std::snprintf(record.name, sizeof record.name, "Player %d", number);
        record.seatKind = PlayerRecord::kHuman;
        for (int32_t slot = 0; slot < PlayerRecord::kTicketSlots; ++slot)
        {
            KenoTicket& ticket = record.tickets[slot];
            ticket.kind = KenoTicket::kPicked;
            ticket.bet = 5;
            ticket.games = 127;
            ticket.done = 0;
            ticket.firstGame = 1;
            ticket.net = -5 * 127;
            for (int32_t pick = 0; pick < 10; ++pick)
                ticket.picks[pick] = static_cast<uint8_t>(1 + (slot + 7 * pick) % 80);
        }
        PlayerFile::Write(record, PlayerFile::NameOf(number).c_str());
    }
    const ProcessorTime start = ProcessorTimeSoFar();
    for (auto _ : state)
    {
        KenoHistory& history = game.GetKenoHistory();
        history.SetDraw(history.GetGameNumber(), KenoHistory::DrawNumbers());
        benchmark::DoNotOptimize(game.AdvanceKenoGame());
    }
    const ProcessorTime end = ProcessorTimeSoFar();
    state.counters["user_ms"] =
        benchmark::Counter(end.user - start.user, benchmark::Counter::kAvgIterations);
    state.counters["system_ms"] =
        benchmark::Counter(end.system - start.system, benchmark::Counter::kAvgIterations);
}
// Each game settles the tickets once more; after 127 games they are done.
BENCHMARK(EndKenoGameOverFullFiles)->Iterations(100)->Unit(benchmark::kMillisecond);
} // namespace
