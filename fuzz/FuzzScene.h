#pragma once

#include "engine/kel/kelGame.h"
#include "engine/platform/SystemMessageBox.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "tests/engine/kel/SceneApplication.h"

#include <cstdint>

// A headless program for the whole fuzzing run, made once: its platform, application and game,
// and every message box answered with `answer`.
template <int32_t answer> struct FuzzScene
{
    explicit FuzzScene(const char* folder)
    {
        MakeScratchProgramFolder(folder);
        SetPlatform(&platform);
        application = new SceneApplication;
        game = new SceneGame;
        TheGame = game;
        SetMessageBoxHandler([](const char*, const char*, uint32_t) { return answer; });
    }

    HeadlessPlatform platform;
    SceneApplication* application = nullptr;
    SceneGame* game = nullptr;
};
