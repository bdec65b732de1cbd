#include "casino/characters/ShadowBlinkScript.h"

#include "engine/kel/kelProp.h"
#include "engine/kel/kelRailCycle.h"
#include "engine/platform/Random.h"

namespace
{
constexpr int32_t kLeastPauseSeconds = 3;
constexpr uint32_t kPauseSpreadSeconds = 3;
} // namespace

void ShadowBlinkScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    auto* prop = static_cast<kelProp*>(GetClient());
    switch (newState)
    {
        case 0:
        {
            // A face that speaks keeps its cycle: the blink waits for the next pause.
            if (prop->GetCycle())
            {
                SetTicks(0);
                break;
            }
            // A missing blink ends its cycle at the next frame, which wakes this script.
            auto* blink = new kelRailCycle(this);
            prop->SetCycle(blink);
            blink->QueueRandomSync(syncNumber);
            SetNextState(1);
            ClearTimer();
            break;
        }
        case 1:
            SetNextState(0);
            SetSeconds(kLeastPauseSeconds + static_cast<int32_t>(RandomBelow(kPauseSpreadSeconds)));
            break;
        default:
            break;
    }
}
