// The poker room with the placeholder art the build writes. Figures: milliseconds from the
// request of room 4 to the frame that shows its table waiting at the deal dialog, and one
// full repaint of a full table: eight hands of five cards, every seat's plaque and 200 chips in
// the pot.

#include "bench/BenchCasino.h"
#include "engine/platform/VApplication.h"
#include "engine/platform/Window.h"
#include "games/poker/room/DealButton.h"
#include "games/poker/room/DealDialog.h"
#include "games/poker/room/RoomPoker.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int32_t kFrameLimit = 20000;

bool Between(const RoomPoker* room)
{
    return room && room->GetDealDialog() && room->GetDealDialog()->IsShown();
}

void RunUntilBetweenHands(BenchCasino& casino)
{
    for (int32_t frame = 0; frame < kFrameLimit && !Between(ThePokerRoom); ++frame)
        casino.NextFrame();
}

void BM_RequestToPokerTable(benchmark::State& state)
{
    BenchCasino casino("tavrin-poker-room-bench", false);
    for (auto _ : state)
    {
        casino.Enter(RoomPoker::kRoomNumber);
        RunUntilBetweenHands(casino);
        state.PauseTiming();
        casino.Enter(Game::kLobby);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RequestToPokerTable)->Unit(benchmark::kMillisecond);

bool AllDealt(const PokerGame& table)
{
    for (int32_t seat = 0; seat < PokerGame::kSeats; ++seat)
        if (table.GetSeat(seat)->CountCards() < 5)
            return false;
    return true;
}

void BM_FullPokerTableRepaint(benchmark::State& state)
{
    BenchCasino casino("tavrin-poker-frame-bench", false);
    casino.Enter(RoomPoker::kRoomNumber);
    RunUntilBetweenHands(casino);
    // Five-card draw: five cards at each of the eight seats.
    PokerGame& table = *ThePokerGame;
    table.SetGame(5);
    ThePokerRoom->GetDealDialog()->GetDealButton()->DoAction(0);
    for (int32_t frame = 0; frame < kFrameLimit && !AllDealt(table); ++frame)
        casino.NextFrame();
    for (int32_t seat = 0; seat < PokerGame::kSeats; ++seat)
        table.GetSeat(seat)->ShowAction(PokerPlayer::kActionCall, 25);
    while (table.GetChipCount() < PokerGame::kMostChips)
        table.AddChipsToPot(1);
    Window* window = TheApplication->GetWindow();
    for (auto _ : state)
    {
        window->InvalidateAll();
        window->UpdateScreen();
        casino.GetPlatform().ClearBlits();
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    int32_t cards = 0;
    for (int32_t seat = 0; seat < PokerGame::kSeats; ++seat)
        cards += table.GetSeat(seat)->CountCards();
    state.counters["cards"] = cards;
    state.counters["chips"] = table.GetChipCount();
}
BENCHMARK(BM_FullPokerTableRepaint);
} // namespace
