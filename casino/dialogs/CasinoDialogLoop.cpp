/*
 * Keeps a dialog waiting by driving the application by hand: each turn offers the dialog to the
 * platform for an answer, then idles, redraws and sleeps until the next tick.
 */
#include "casino/dialogs/CasinoDialogLoop.h"

#include "engine/platform/PlatformBackend.h"
#include "engine/platform/SystemMessageBox.h"
#include "engine/platform/Timer.h"
#include "engine/platform/VApplication.h"
#include "engine/platform/Window.h"

void CasinoDialogLoop::Run(const char* caption, const char* text, const int32_t& done,
                           const std::function<void()>& dismiss)
{
    Timer* timer = TheApplication ? TheApplication->GetTimer() : nullptr;
    while (!done)
    {
        if (Platform().AnswerDrawnMessageBox(text, caption, MB_OK, IDOK) || !TheApplication)
        {
            dismiss();
            // A dismissal that leaves the dialog up would wait for ever: the loop ends anyway.
            return;
        }
        TheApplication->Idle();
        if (Window* window = TheApplication->GetWindow())
            window->UpdateScreen();
        // `done` is read again here since the idle step may have set it; sleeping then would only
        // delay the return.
        if (!done && timer)
            Platform().Sleep(timer->MillisecondsToNextTick());
    }
}
