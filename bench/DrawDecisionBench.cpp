// One computer seat's draw decisions at a full table: its first betting decision of the hand
// (the outlook draws, the classification and the estimate against seven opponents), then its
// discards, in high draw (game 12) and lowball (game 13). Figure: microseconds for the pair.

#include "bench/BenchCasino.h"
#include "games/poker/drawstud/computer/DrawBetting.h"
#include "games/poker/drawstud/computer/DrawComputerMemory.h"
#include "games/poker/drawstud/computer/DrawDiscards.h"
#include "games/poker/drawstud/computer/PokerGameDecisionTable.h"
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

bool AllDealt(const PokerGame& table)
{
    for (int32_t seat = 0; seat < PokerGame::kSeats; ++seat)
        if (table.GetSeat(seat)->CountCards() < 5)
            return false;
    return true;
}

void BM_DrawBetThenDiscards(benchmark::State& state)
{
    BenchCasino casino("tavrin-draw-decision-bench", false);
    casino.Enter(RoomPoker::kRoomNumber);
    for (int32_t frame = 0; frame < kFrameLimit && !Between(ThePokerRoom); ++frame)
        casino.NextFrame();
    // The home game: antes in the pot, five cards at each of the eight seats.
    PokerGame& table = *ThePokerGame;
    const auto gameId = static_cast<int32_t>(state.range(0));
    table.SetGame(gameId);
    const bool lowball = table.GetHiLoMode() != 0;
    ThePokerRoom->GetDealDialog()->GetDealButton()->DoAction(0);
    for (int32_t frame = 0; frame < kFrameLimit && !AllDealt(table); ++frame)
        casino.NextFrame();
    table.GetPot().StartBettingRound(0, 3);
    table.SetCurrentSeat(table.FindSeatIndex(0));
    const PokerGameDecisionTable decisions(table);
    const int32_t chair = table.GetCurrentSeat();
    CardSet::DiscardFlags flags{};
    for (auto _ : state)
    {
        drawMemory.drawDecidedRound[chair] = 0;
        if (lowball)
        {
            benchmark::DoNotOptimize(DecideLowballBet(decisions, 1, 8, 8));
            DecideLowballDiscards(decisions, flags, 8);
        }
        else
        {
            benchmark::DoNotOptimize(DecideDrawBet(decisions, 1, 8, 8, 1));
            DecideDrawDiscards(decisions, flags, 8);
        }
        benchmark::DoNotOptimize(flags);
    }
    state.SetLabel(lowball ? "lowball" : "high draw");
}
BENCHMARK(BM_DrawBetThenDiscards)->ArgName("game")->Arg(12)->Arg(13)->Unit(benchmark::kMicrosecond);
} // namespace
