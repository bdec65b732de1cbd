// Rounds of blackjack through the real table: four computer seats betting, playing the chart
// and being settled by the room's round script, with no waits and nothing drawn (the room's
// update alone, frame after frame). Figure: rounds per second.

#include "casino/files/GameBlock.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "engine/kel/kelScript.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "games/RegisterGames.h"
#include "games/blackjack/Bj.h"
#include "games/blackjack/BjRules.h"
#include "tests/engine/kel/SceneApplication.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace
{
void BlackjackRounds(benchmark::State& state)
{
    HeadlessPlatform platform;
    SetPlatform(&platform);
    const std::filesystem::path folder = MakeScratchProgramFolder("tavrin-bench-bj");
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    {
        SceneApplication application;
        RegisterGames();
        Game game;
        TheGame = &game;
        game.GetGameBlock(GameBlock::kBlackjack, 0)->SetByte(BjRules::kDealerVoiceByte, 0);
        Bj::SetNoWaits(true);
        Bj::SetShoeSeed(7);
        game.RequestRoom(0);
        game.RunFrame();
        CasinoRoom* room = CasinoRoom::Current();
        int64_t rounds = 0;
        for (auto _ : state)
        {
            const int32_t before = TheBj->GetRoundsPlayed();
            while (TheBj->GetRoundsPlayed() == before)
                room->Update();
            ++rounds;
        }
        state.counters["rounds/s"] =
            benchmark::Counter(static_cast<double>(rounds), benchmark::Counter::kIsRate);
        Bj::SetNoWaits(false);
        Bj::SetShoeSeed(0);
        TheGame = nullptr;
    }
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
    SetPlatform(nullptr);
}
BENCHMARK(BlackjackRounds)->Unit(benchmark::kMicrosecond);
} // namespace
