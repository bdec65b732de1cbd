// A room change as the player makes one: from the request of a game room, through the old room's
// teardown, the loading picture and the new casino room with its bar, menus and chip controls,
// to the new room's first full frame on the screen, with the placeholder art the build writes.
// Figure: milliseconds from the request to that frame.

#include "bench/BenchCasino.h"

#include <benchmark/benchmark.h>

namespace
{
// Between the blackjack table and the lobby, so that every iteration builds a table.
void BM_RequestToFirstFrameOfAGameRoom(benchmark::State& state)
{
    BenchCasino casino("tavrin-room-bench", false);
    for (auto _ : state)
    {
        casino.Enter(0);
        state.PauseTiming();
        casino.Enter(Game::kLobby);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RequestToFirstFrameOfAGameRoom)->Unit(benchmark::kMillisecond);
} // namespace
