#pragma once

// The services the scene framework runs on, as the application's Run makes them, and a game
// object that takes the room it is handed; for tests, benchmarks and fuzz targets.

#include "engine/kel/kelGame.h"
#include "engine/kel/kelRoom.h"
#include "engine/platform/Application.h"
#include "engine/platform/ResourceManager.h"
#include "engine/platform/Timer.h"
#include "engine/platform/Window.h"

// TheApplication from its construction on; the platform back end must be installed first.
class SceneApplication : public Application
{
public:
    SceneApplication()
    {
        TheApplication = this;
        timer = new Timer;
        resourceManager = new ResourceManager(nullptr);
        window = new Window;
        window->Create();
    }
    ~SceneApplication() override
    {
        delete resourceManager;
        resourceManager = nullptr;
        delete window;
        window = nullptr;
        delete timer;
        timer = nullptr;
        if (TheApplication == this)
            TheApplication = nullptr;
    }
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
};
