// One board-card decision at a full table on the flop, where the decider analyses the board
// afresh: every opposing holding against the seat's hand and, in Omaha and Omaha Hi-Lo, the
// board's completions. Cincinnati and Criss Cross decide with some of their cards turned.
// Figures: microseconds a decision.

#include "bench/BenchCasino.h"
#include "games/poker/board/BoardSeatMemory.h"
#include "games/poker/board/CincinnatiDecider.h"
#include "games/poker/board/CrissCrossDecider.h"
#include "games/poker/board/OmahaDecider.h"
#include "games/poker/board/OmahaHiLoDecider.h"
#include "games/poker/board/TexasDecider.h"
#include "games/poker/room/DealDialog.h"
#include "games/poker/room/RoomPoker.h"
#include "games/poker/table/Deck.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int32_t kFlop = 3;
constexpr int32_t kFrameLimit = 20000;

// Every seat dealt in with its hole cards and the board cards (the flop, or the whole face-down
// board); chair 0 to act.
PokerGame& FullTableOnTheFlop(BenchCasino& casino, int32_t gameId, int32_t holeCards,
                              int32_t boardCards)
{
    casino.Enter(RoomPoker::kRoomNumber);
    // The room's own start: the table stands waiting at the deal dialog.
    const auto waiting = []
    {
        return ThePokerRoom && ThePokerRoom->GetDealDialog() &&
               ThePokerRoom->GetDealDialog()->IsShown();
    };
    for (int32_t frame = 0; frame < kFrameLimit && !waiting(); ++frame)
        casino.NextFrame();
    PokerGame& table = *ThePokerGame;
    table.SetGame(gameId);
    table.GetDeck()->Shuffle();
    const int32_t dealt = table.DealSeatsIn();
    int32_t next = 0;
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
    {
        table.GetSeat(chair)->EmptyCardLists();
        for (int32_t card = 0; card < holeCards; ++card)
            table.GetSeat(chair)->AddCard(table.GetDeck()->CardAt(next++));
    }
    table.GetBoardSeat()->EmptyCardLists();
    for (int32_t card = 0; card < boardCards; ++card)
        table.GetBoardSeat()->AddCard(table.GetDeck()->CardAt(next++));
    table.GetPot().StartHand(dealt);
    table.GetPot().StartBettingRound(table.GetSeat(0)->GetHandIndex(), 3);
    table.SetCurrentSeat(0);
    table.SetBoardPosition(2);
    return table;
}

template <typename Decide>
void RunDecisions(benchmark::State& state, int32_t gameId, int32_t holeCards, Decide decide,
                  int32_t boardCards = kFlop, int32_t boardUp = kFlop)
{
    BenchCasino casino("tavrin-board-decider-bench", false);
    FullTableOnTheFlop(casino, gameId, holeCards, boardCards);
    for (auto _ : state)
    {
        // A new board for the seat each time: the full analysis.
        BoardSeatMemory::Get().decidedBoard[0] = BoardSeatMemory::kUndecided;
        benchmark::DoNotOptimize(decide(boardUp, PokerGame::kSeats, PokerGame::kSeats));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_TexasDecisionOnTheFlop(benchmark::State& state)
{
    RunDecisions(state, 0, 2, TexasDecider::DecideTexasAction);
}
BENCHMARK(BM_TexasDecisionOnTheFlop)->Unit(benchmark::kMicrosecond);

void BM_OmahaDecisionOnTheFlop(benchmark::State& state)
{
    RunDecisions(state, 1, 4, OmahaDecider::DecideOmahaAction);
}
BENCHMARK(BM_OmahaDecisionOnTheFlop)->Unit(benchmark::kMicrosecond);

void BM_OmahaHiLoDecisionOnTheFlop(benchmark::State& state)
{
    RunDecisions(state, 2, 4, OmahaHiLoDecider::DecideOmahaHiLoAction);
}
BENCHMARK(BM_OmahaHiLoDecisionOnTheFlop)->Unit(benchmark::kMicrosecond);

// The whole board dealt face down and state.range(0) of its cards turned.
void BM_CincinnatiDecisionByCardsTurned(benchmark::State& state)
{
    RunDecisions(state, 20, 4, CincinnatiDecider::DecideCincinnatiAction, 4,
                 static_cast<int32_t>(state.range(0)));
}
BENCHMARK(BM_CincinnatiDecisionByCardsTurned)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

void BM_CrissCrossDecisionByCardsTurned(benchmark::State& state)
{
    RunDecisions(state, 21, 4, CrissCrossDecider::DecideCrissCrossAction, 5,
                 static_cast<int32_t>(state.range(0)));
}
BENCHMARK(BM_CrissCrossDecisionByCardsTurned)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);
} // namespace
