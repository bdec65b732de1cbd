/*
 * Plays one arm movement, reaching or coming back as toDeal says, and then ends the script. The
 * constructor puts both arms on the first cel of their pictures, and state 1 repeats until the
 * frame counter is done. On the way the shoe is checked once and, at the cut point, given its
 * usual view again.
 */
#include "games/blackjack/BjDealerToReadyScript.h"

#include "engine/kel/kelProp.h"
#include "engine/kel/kelView.h"
#include "games/blackjack/Bj.h"
#include "games/blackjack/BjScriptEnd.h"

namespace
{
constexpr int32_t kStepTicks = 4;
constexpr int32_t kReachA = 5027;
constexpr int32_t kReachB = 5026;
constexpr int32_t kBackA = 5029;
constexpr int32_t kBackB = 5028;
// The frame at which the shoe is looked at, reaching and coming back.
constexpr int32_t kShoeFrameReaching = 7;
constexpr int32_t kShoeFrameBack = 4;
} // namespace

BjDealerToReadyScript::BjDealerToReadyScript(int32_t toDeal, kelScript* caller)
    : kelScript(caller), toDeal(toDeal)
{
    if (!TheBj)
        return;
    for (auto [arm, view] : {std::pair{TheBj->GetArmA(), toDeal ? kReachA : kBackA},
                             std::pair{TheBj->GetArmB(), toDeal ? kReachB : kBackB}})
        if (arm)
        {
            arm->SetView(view);
            arm->SetCel(0);
            arm->Show();
        }
}

void BjDealerToReadyScript::ShowShoeAtCutPoint()
{
    // Set even when the shoe is not at the cut point, so the last step does not check again.
    shoeChecked = true;
    if (TheBj && TheBj->IsAtCutPoint())
        if (kelView* shoe = TheBj->GetShoeView())
        {
            shoe->SetView(Bj::kShoeView);
            shoe->Show();
        }
}

void BjDealerToReadyScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    switch (newState)
    {
        case 0:
            frames.Start();
            return Bj::Wait(*this, kStepTicks);
        case 1:
        {
            const bool done = frames.Step();
            // A picture that ends before its shoe frame still gets the check on its last step.
            if (frames.GetFrame() == (toDeal ? kShoeFrameReaching : kShoeFrameBack) ||
                (done && !shoeChecked))
                ShowShoeAtCutPoint();
            SetNextState(done ? 2 : 1);
            return Bj::Wait(*this, kStepTicks);
        }
        default:
            return EndBjScript(*this);
    }
}
