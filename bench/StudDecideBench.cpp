// One decision of each stud decider on its heaviest street, the street analysis run afresh:
// seventh street for seven-card stud (plain and Baseball) and the split games (hi-lo and High
// Chicago, and Murder with its wild queen of spades), three hidden cards for every rival; five-card
// stud's first round, three cards to come; the pot match of Baseball on sixth street; Pass the
// Trash's decisions on its seven cards. Full table and heads-up. Figures: time per decision.

#include "bench/BenchCasino.h"
#include "games/poker/drawstud/computer/DecideBaseballPotMatch.h"
#include "games/poker/drawstud/computer/DecideFiveCardStudBet.h"
#include "games/poker/drawstud/computer/DecideStudBet.h"
#include "games/poker/drawstud/computer/DecideStudSplitBet.h"
#include "games/poker/drawstud/computer/PassTheTrashDecisions.h"
#include "games/poker/drawstud/computer/StudSeatTables.h"
#include "games/poker/room/DealDialog.h"
#include "games/poker/room/RoomPoker.h"
#include "games/poker/table/Deck.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

#include <array>
#include <benchmark/benchmark.h>

namespace
{
constexpr int32_t kFrameLimit = 20000;
enum Decider : int32_t
{
    kSevenCardStud,
    kBaseball,
    kHiLo,
    kHighChicago,
    kMurder,
    kFiveCardStud,
};
// The game id and the cards held at each decider's heaviest street.
constexpr int32_t kGameIds[] = {3, 16, 4, 17, 18, 15};
constexpr int32_t kCardsHeld[] = {7, 7, 7, 7, 7, 2};

// `cards` cards to each of the first `seats` seats from a shuffled deck, the pot opened.
void DealStreet(PokerGame& table, int32_t gameId, int32_t seats, int32_t cards)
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
        for (int32_t card = 0; in && card < cards; ++card)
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

// The room waiting at its deal dialog, then `cards` cards to each of `seats` seats of the game.
void StreetOf(BenchCasino& casino, int32_t gameId, int32_t seats, int32_t cards)
{
    casino.Enter(RoomPoker::kRoomNumber);
    for (int32_t frame = 0;
         frame < kFrameLimit && !(ThePokerRoom && ThePokerRoom->GetDealDialog() &&
                                  ThePokerRoom->GetDealDialog()->IsShown());
         ++frame)
        casino.NextFrame();
    DealStreet(*ThePokerGame, gameId, seats, cards);
}

void BM_StudDecision(benchmark::State& state)
{
    BenchCasino casino("tavrin-stud-decide-bench", false);
    const auto seats = static_cast<int32_t>(state.range(0));
    const auto decider = static_cast<int32_t>(state.range(1));
    const int32_t cards = kCardsHeld[decider];
    StreetOf(casino, kGameIds[decider], seats, cards);
    for (auto _ : state)
    {
        StudSeatTables::studAnalysedStreet[0] = -1;
        int32_t action;
        if (decider == kFiveCardStud)
            action = DecideFiveCardStudBet(cards, seats, seats);
        else if (decider == kHiLo || decider == kHighChicago || decider == kMurder)
            action = DecideStudSplitBet(cards, seats, seats);
        else
            action = DecideStudBet(cards, seats, seats, 1);
        benchmark::DoNotOptimize(action);
    }
    state.SetLabel(
#ifdef NDEBUG
        "release build"
#else
        "debug build"
#endif
    );
}
void DeciderArgs(benchmark::internal::Benchmark* bench)
{
    for (int32_t decider = kSevenCardStud; decider <= kFiveCardStud; ++decider)
        for (int32_t seats : {7, 2})
            bench->Args({seats, decider});
}
BENCHMARK(BM_StudDecision)
    ->ArgNames({"seats", "decider"})
    ->Apply(DeciderArgs)
    ->Unit(benchmark::kMillisecond);

// Baseball's pot match on sixth street, where the estimate is weighed in.
void BM_BaseballMatch(benchmark::State& state)
{
    BenchCasino casino("tavrin-stud-decide-bench", false);
    StreetOf(casino, 16, static_cast<int32_t>(state.range(0)), 6);
    for (auto _ : state)
    {
        StudSeatTables::studPotMatchStreet[0] = -1;
        benchmark::DoNotOptimize(DecideBaseballPotMatch(6));
    }
}
BENCHMARK(BM_BaseballMatch)->ArgName("seats")->Arg(7)->Arg(2)->Unit(benchmark::kMicrosecond);

// Pass the Trash's seven cards: the bet, the pass, the discards with their order, the declare.
void BM_TrashDecisions(benchmark::State& state)
{
    BenchCasino casino("tavrin-stud-decide-bench", false);
    StreetOf(casino, 22, static_cast<int32_t>(state.range(0)), 7);
    std::array<int32_t, 3> passed{};
    std::array<int32_t, 7> discards{};
    std::array<int16_t, 7> order{};
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(DecideTrashBet());
        DecideTrashPass(0, passed);
        DecideTrashDiscards(0, discards, order);
        benchmark::DoNotOptimize(DecideTrashDeclare(0));
        benchmark::DoNotOptimize(order);
    }
}
BENCHMARK(BM_TrashDecisions)->ArgName("seats")->Arg(7)->Arg(2)->Unit(benchmark::kMicrosecond);
} // namespace
