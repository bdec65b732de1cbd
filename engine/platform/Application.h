#pragma once

#include "engine/platform/VApplication.h"

// The application on this platform: the display switch, one platform message a frame, and the
// busy cursor.
class Application : public VApplication
{
public:
    Application();
    ~Application() override;

    // The sound service, then at most one platform message, handed to the window procedure.
    void Idle() override;
    void BeginBusy() override;
    void EndBusy() override;
};
