/*
 * Alternates between showing and hiding the caret; each state lasts 30 ticks and names the other
 * as next, so the blinking never ends by itself.
 */
#include "engine/kel/CaretScript.h"

#include "engine/kel/kelText.h"

namespace
{
constexpr int32_t kBlinkTicks = 30;
} // namespace

void CaretScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    switch (newState)
    {
        case 0:
            text->ShowCaret(true);
            SetTicks(kBlinkTicks);
            SetNextState(1);
            break;
        case 1:
            text->ShowCaret(false);
            SetTicks(kBlinkTicks);
            SetNextState(0);
            break;
        default:
            break;
    }
}
