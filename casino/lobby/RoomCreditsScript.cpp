/*
 * Starts the credits music in state 0, then keeps re-entering state 1 to move the view up one
 * pixel every four ticks.
 */
#include "casino/lobby/RoomCreditsScript.h"

#include "engine/kel/kelView.h"
#include "engine/platform/Sounder.h"
#include "engine/platform/VApplication.h"

void RoomCreditsScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    switch (newState)
    {
        case 0:
            if (Sounder* sounder = TheApplication ? TheApplication->GetSounder() : nullptr)
                sounder->PlaySong(kSong);
            credits->MoveTo(kX, kStartY);
            credits->Show();
            SetNextState(1);
            SetTicks(0);
            break;
        case 1:
            credits->MoveTo(kX, y);
            // For a view 300 high, -300 is the last position drawn; the next step gives -301 and
            // puts y back to 400.
            if (--y < -credits->GetHeight())
                y = kStartY;
            SetNextState(1);
            SetTicks(kStepTicks);
            break;
        default:
            break;
    }
}
