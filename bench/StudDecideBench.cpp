// One seven-card stud decision on seventh street with the street analysis run afresh: the
// completions of the seat's own hand and three hidden cards for every rival, at a full table of
// seven and heads-up, plain and with Baseball's wild cards. Figures: time per decision.

#include "bench/BenchCasino.h"
#include "games/poker/drawstud/computer/DecideStudBet.h"
#include "games/poker/drawstud/computer/StudSeatTables.h"
#include "games/poker/room/DealDialog.h"
#include "games/poker/room/RoomPoker.h"
#include "games/poker/table/Deck.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int32_t kFrameLimit = 20000;
constexpr int32_t kSevenCardStud = 3;
constexpr int32_t kBaseball = 16;

// Seven cards to each of the first `seats` seats from a shuffled deck, the pot opened.
void DealSeventhStreet(PokerGame& table, int32_t gameId, int32_t seats)
{
    table.SetGame(gameId);
    table.GatherCards(1);
    table.GetDeck()->Shuffle();
    int32_t next = 0;
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
    {
        PokerPlayer* seat = table.GetSeat(chair);
        const bool in = chair < seats;
        seat->SetStatus(in ? PokerPlayer::kIn : PokerPlayer::kOut);
        seat->SetHandIndex(in ? chair : -1);
        for (int32_t card = 0; in && card < 7; ++card)
            seat->AddCard(table.GetDeck()->CardAt(next++));
    }
    PokerPot& pot = table.GetPot();
    pot.StartHand(seats);
    pot.StartAnteRound(1, 0);
    for (int32_t i = 0; i < seats; ++i)
        pot.PayAnte();
    pot.StartBettingRound(0, 3);
    table.SetCurrentSeat(0);
}

void BM_StudDecisionOnSeventhStreet(benchmark::State& state)
{
    BenchCasino casino("tavrin-stud-decide-bench", false);
    casino.Enter(RoomPoker::kRoomNumber);
    for (int32_t frame = 0;
         frame < kFrameLimit && !(ThePokerRoom && ThePokerRoom->GetDealDialog() &&
                                  ThePokerRoom->GetDealDialog()->IsShown());
         ++frame)
        casino.NextFrame();
    PokerGame& table = *ThePokerGame;
    const auto seats = static_cast<int32_t>(state.range(0));
    DealSeventhStreet(table, state.range(1) ? kBaseball : kSevenCardStud, seats);
    for (auto _ : state)
    {
        StudSeatTables::studAnalysedStreet[0] = -1;
        benchmark::DoNotOptimize(DecideStudBet(7, seats, seats, 1));
    }
    state.SetLabel(
#ifdef NDEBUG
        "release build"
#else
        "debug build"
#endif
    );
}
BENCHMARK(BM_StudDecisionOnSeventhStreet)
    ->ArgNames({"seats", "wild"})
    ->Args({7, 0})
    ->Args({2, 0})
    ->Args({7, 1})
    ->Args({2, 1})
    ->Unit(benchmark::kMillisecond);
} // namespace
