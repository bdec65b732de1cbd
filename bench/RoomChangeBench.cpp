// A room change as the player makes one: from the request of a game room, through the old room's
// teardown, the loading picture and the new casino room with its bar, menus and chip controls,
// to the new room's first full frame on the screen, with the placeholder art the build writes.
// Figure: milliseconds from the request to that frame.

#include "casino/Game.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "tests/engine/kel/SceneApplication.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace
{
class Casino
{
public:
    Casino()
    {
        folder = MakeScratchProgramFolder("tavrin-room-bench");
        std::filesystem::copy_file(std::filesystem::path(TAVRIN_PROGRAM_DIR) / "VELMORA.PRF",
                                   folder / "VELMORA.PRF");
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder);
        SetPlatform(&platform);
        platform.SetDesktop({640, 480, 32});
        application = new SceneApplication;
        game = new Game;
        TheGame = game;
        NextFrame();
    }
    ~Casino()
    {
        delete game;
        TheGame = nullptr;
        delete application;
        SetPlatform(nullptr);
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }

    // The request and the frame that builds and shows the room.
    void Enter(int32_t room)
    {
        game->RequestRoom(room);
        NextFrame();
    }

private:
    void NextFrame() { RunNextFrame(platform, *game); }

    std::filesystem::path folder;
    std::filesystem::path previous;
    HeadlessPlatform platform;
    SceneApplication* application = nullptr;
    Game* game = nullptr;
};

// Between the blackjack table and the lobby, so that every iteration builds a table.
void BM_RequestToFirstFrameOfAGameRoom(benchmark::State& state)
{
    Casino casino;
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
