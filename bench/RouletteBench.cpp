#include "casino/CasinoBet.h"
#include "casino/GamblersBank.h"
#include "casino/Game.h"
#include "engine/kel/kelRoom.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "games/roulette/Roulette.h"
#include "games/roulette/RouletteBetArea.h"
#include "games/roulette/RoulettePlayer.h"
#include "games/roulette/RouletteRoom.h"
#include "games/roulette/RouletteRules.h"
#include "tests/engine/kel/SceneApplication.h"

#include <array>
#include <benchmark/benchmark.h>
#include <filesystem>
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
        namespace fs = std::filesystem;
        folder = MakeScratchProgramFolder("tavrin-roulette-bench");
        fs::copy_file(fs::path(TAVRIN_PROGRAM_DIR) / "VELMORA.PRF", folder / "VELMORA.PRF");
        fs::copy(fs::path(TAVRIN_PROGRAM_DIR) / "resource", folder / "resource",
                 fs::copy_options::recursive);
        previous = fs::current_path();
        fs::current_path(folder);
        SetPlatform(&platform);
        platform.SetDesktop({640, 480, 32});
        application = new SceneApplication;
        game = new Game;
        TheGame = game;
        RunNextFrame(platform, *game);
        game->RequestRoom(RouletteRoom::kRoomNumber);
        for (int frame = 0; frame < 3; ++frame)
            RunNextFrame(platform, *game);
        // The round stops: the benchmark settles by itself.
        game->GetRoom()->SetScript(nullptr);
    }
    ~RouletteTable()
    {
        delete game;
        TheGame = nullptr;
        delete application;
        SetPlatform(nullptr);
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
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
    std::filesystem::path folder;
    std::filesystem::path previous;
    HeadlessPlatform platform;
    SceneApplication* application = nullptr;
    Game* game = nullptr;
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
