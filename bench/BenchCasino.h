#pragma once

// The casino's game object on the headless back end, in a scratch program folder holding the
// placeholder art the build writes: what the benchmarks that build real rooms stand on.

#include "casino/room/Game.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "games/RegisterGames.h"
#include "tests/engine/kel/SceneApplication.h"

#include <filesystem>

class BenchCasino
{
public:
    // With `withPackages`, the resource packages beside the program's own too.
    BenchCasino(const char* folderName, bool withPackages)
    {
        namespace fs = std::filesystem;
        folder = MakeScratchProgramFolder(folderName);
        fs::copy_file(fs::path(TAVRIN_PROGRAM_DIR) / "VELMORA.PRF", folder / "VELMORA.PRF");
        if (withPackages)
            fs::copy(fs::path(TAVRIN_PROGRAM_DIR) / "resource", folder / "resource",
                     fs::copy_options::recursive);
        previous = fs::current_path();
        fs::current_path(folder);
        SetPlatform(&platform);
        platform.SetDesktop({640, 480, 32});
        application = new SceneApplication;
        RegisterGames();
        game = new Game;
        TheGame = game;
        NextFrame();
    }
    ~BenchCasino()
    {
        delete game;
        TheGame = nullptr;
        delete application;
        SetPlatform(nullptr);
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }
    BenchCasino(const BenchCasino&) = delete;
    BenchCasino& operator=(const BenchCasino&) = delete;

    // The request and the frame that builds and shows the room.
    void Enter(int32_t room)
    {
        game->RequestRoom(room);
        NextFrame();
    }
    void NextFrame() { RunNextFrame(platform, *game); }
    Game& GetGame() { return *game; }
    HeadlessPlatform& GetPlatform() { return platform; }

private:
    std::filesystem::path folder;
    std::filesystem::path previous;
    HeadlessPlatform platform;
    SceneApplication* application = nullptr;
    Game* game = nullptr;
};
