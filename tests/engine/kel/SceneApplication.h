#pragma once

// The services the scene framework runs on, as the application's Run makes them, and a game
// object that takes the room it is handed; for tests, benchmarks and fuzz targets.

#include "engine/kel/kelGame.h"
#include "engine/kel/kelRoom.h"
#include "engine/platform/Application.h"
#include "engine/platform/ResourceManager.h"
#include "engine/platform/StartupFacts.h"
#include "engine/platform/Timer.h"
#include "engine/platform/Window.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/headless/SteppedApplication.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// The next frame of the game on the headless clock, a tick's time on; the screen copies it made
// are forgotten.
inline void RunNextFrame(HeadlessPlatform& platform, kelGame& game)
{
    const uint32_t tick = game.GetTick();
    while (game.GetTick() == tick)
    {
        platform.Advance(17);
        game.RunFrame();
    }
    platform.ClearBlits();
}

// A new temporary folder, made the program folder, for programs without the test fixtures
// (benchmarks, fuzz targets). `name` begins the folder's name. Those programs keep their scene
// until they exit, so the folder goes when the process ends normally.
inline std::filesystem::path MakeScratchProgramFolder(const std::string& name)
{
    static std::vector<std::string> made;
    std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data()))
        std::abort();
    if (made.empty())
        std::atexit(
            []
            {
                for (const std::string& folder : made)
                    std::filesystem::remove_all(folder);
            });
    made.push_back(pattern);
    ProgramFolder = pattern + "/";
    return pattern;
}

// TheApplication from its construction on; the platform back end must be installed first.
class SceneApplication : public SteppedApplication
{
public:
    // A sounder the test owns, in place of none.
    void SetSounder(Sounder* testSounder) { sounder = testSounder; }
};

class SceneGame : public kelGame
{
public:
    // The game's room from now on, initialised.
    void Enter(kelRoom* newRoom)
    {
        delete room;
        room = newRoom;
        room->Init();
    }

    int32_t SoundEffectsOn() const override { return soundEffects; }

    int32_t soundEffects = 1;
};
