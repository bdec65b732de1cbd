#include "bench/BenchCasino.h"
#include "casino/bank/CasinoBet.h"
#include "casino/bank/GamblersBank.h"
#include "engine/kel/kelRoom.h"
#include "games/roulette/Roulette.h"
#include "games/roulette/RouletteBetArea.h"
#include "games/roulette/RoulettePlayer.h"
#include "games/roulette/RouletteRoom.h"
#include "games/roulette/RouletteRules.h"

#include <array>
#include <benchmark/benchmark.h>
#include <random>

namespace
{

// Spins settled over the 158 spots for the four seats: each seat's bet on every spot is looked
// up in the winning row and paid or lost.
void SettleSpins(benchmark::State& state)
{
    std::mt19937 random(20261219);
    std::array<int32_t, 4096> numbers;
    for (int32_t& number : numbers)
        number = static_cast<int32_t>(random() % RouletteRules::kNumberCount);
    size_t next = 0;
    for (auto _ : state)
    {
        int64_t net = 0;
        for (int seat = 0; seat < 4; ++seat)
        {
            for (int spot = 0; spot < RouletteRules::kSpotCount; ++spot)
            {
                net +=
                    RouletteRules::SpotWins(spot, numbers[next]) ? RouletteRules::Payout(spot) : -1;
            }
        }
        benchmark::DoNotOptimize(net);
        next = (next + 1) & (numbers.size() - 1);
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(SettleSpins);

// The same settlement through the table itself: a dollar on each of the 158 spots for each of
// the four seats, settled by the spots and paid through the seats' banks, on the roulette room
// built with the placeholder art. Figure: spins settled per second.

class RouletteTable
{
public:
    RouletteTable()
    {
        casino.Enter(RouletteRoom::kRoomNumber);
        for (int frame = 0; frame < 2; ++frame)
            casino.NextFrame();
        // The round stops: the benchmark settles by itself.
        casino.GetGame().GetRoom()->SetScript(nullptr);
    }

    void Spin(int32_t number)
    {
        Roulette& table = *TheRoulette;
        for (int32_t seat = 0; seat < Roulette::kSeats; ++seat)
        {
            table.SetCurrentSeat(seat);
            GamblersBank& bank = *table.GetSeat(seat)->GetBank();
            for (int32_t spot = 0; spot < RouletteRules::kSpotCount; ++spot)
            {
                RouletteBetArea& area = *table.GetSpot(spot);
                bank.SetAmount(MakeMoney(100000, 0), 1);
                area.GetPlayerBet(seat, 0)->SetAmount(MakeMoney(1, 0));
                area.SettleCurrentSeat(number);
                area.ResetBets();
            }
        }
    }

private:
    BenchCasino casino{"tavrin-roulette-bench", true};
};

void TableSettlesSpins(benchmark::State& state)
{
    RouletteTable table;
    int32_t number = 0;
    for (auto _ : state)
    {
        table.Spin(number);
        number = (number + 1) % RouletteRules::kNumberCount;
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(TableSettlesSpins)->Unit(benchmark::kMillisecond);

} // namespace
