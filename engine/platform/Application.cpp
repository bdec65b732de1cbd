/*
 * Holds the switched display mode for the lifetime of the application object when ChangeDisplay is
 * set, and feeds platform messages to the window.
 */
#include "engine/platform/Application.h"

#include "engine/platform/PlatformBackend.h"
#include "engine/platform/StartupFacts.h"
#include "engine/platform/Window.h"

Application::Application()
{
    if (ChangeDisplay != 0)
    {
        Platform().SwitchDisplayMode();
        DisplayBitsPerPixel = static_cast<uint8_t>(Platform().Desktop().bitsPerPixel);
    }
}

Application::~Application()
{
    if (ChangeDisplay != 0)
        Platform().RestoreDisplayMode();
}

void Application::Idle()
{
    VApplication::Idle();
    PlatformMessage message;
    // The window is tested first, so while there is none no message is polled.
    if (window && Platform().PollMessage(message))
        window->HandleMessage(message);
}

void Application::BeginBusy()
{
    busy = 1;
    if (window)
        window->ApplyCursor();
}

void Application::EndBusy()
{
    busy = 0;
    if (window)
        window->ApplyCursor();
}
