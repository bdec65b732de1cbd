#include "bench/BenchCasino.h"
#include "casino/KenoHistory.h"
#include "casino/PlayerFile.h"
#include "casino/PlayerRecord.h"

#include <benchmark/benchmark.h>
#include <cstdio>

namespace
{
// The end of one keno game at its worst: every one of the 100 player files holds 100 open
// tickets covering it, so each file is read, settled and replaced.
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
    for (auto _ : state)
    {
        KenoHistory& history = game.GetKenoHistory();
        history.SetDraw(history.GetGameNumber(), KenoHistory::DrawNumbers());
        benchmark::DoNotOptimize(game.AdvanceKenoGame());
    }
}
// Each game settles the tickets once more; after 127 games they are done.
BENCHMARK(EndKenoGameOverFullFiles)->Iterations(100)->Unit(benchmark::kMillisecond);
} // namespace
