#pragma once

#include "engine/platform/Application.h"
#include "engine/platform/ResourceManager.h"
#include "engine/platform/Timer.h"
#include "engine/platform/Window.h"

// The services the game loop needs, made as Run makes them but without its loop: the runner
// steps the frames itself.
class StrengthApplication : public Application
{
public:
    StrengthApplication()
    {
        TheApplication = this;
        timer = new Timer;
        resourceManager = new ResourceManager(nullptr);
        window = new Window;
        window->Create();
    }
    ~StrengthApplication() override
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
    StrengthApplication(const StrengthApplication&) = delete;
    StrengthApplication& operator=(const StrengthApplication&) = delete;
};
