#pragma once

#include "engine/platform/Application.h"
#include "engine/platform/ResourceManager.h"
#include "engine/platform/Timer.h"
#include "engine/platform/Window.h"

// The application with the services the game loop needs, made in the order Run makes them, for
// a caller that steps the frames itself (the tests, the strength runner). It is TheApplication
// from its construction on; the platform back end must be installed first.
class SteppedApplication : public Application
{
public:
    // withResources: the default resource manager too, made on the program folder before the
    // window.
    explicit SteppedApplication(bool withResources = true)
    {
        TheApplication = this;
        timer = new Timer;
        if (withResources)
            resourceManager = new ResourceManager(nullptr);
        window = new Window;
        window->Create();
    }
    ~SteppedApplication() override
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
    SteppedApplication(const SteppedApplication&) = delete;
    SteppedApplication& operator=(const SteppedApplication&) = delete;
};
