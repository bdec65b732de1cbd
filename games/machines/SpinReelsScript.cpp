/*
 * Runs a spin as a chain of timed states, each of which sets the next state and, up to the last,
 * the wait before it. The reels start, gain speed over several steps, run at full speed and are
 * then stepped with stopping allowed until reel 2 is at rest. The last state sends the calling
 * script to its pay state and takes this script off it.
 */
#include "games/machines/SpinReelsScript.h"

#include "casino/room/Game.h"
#include "games/machines/SlotMachine.h"
#include "games/machines/SlotsRoomScript.h"

int32_t SpinReelsScript::accelerationCount = 0;

namespace
{
constexpr int32_t kStartState = 0;
constexpr int32_t kAccelerate = 1;
constexpr int32_t kFullSpeed = 2;
constexpr int32_t kStopping = 3;
constexpr int32_t kDone = 4;
constexpr int32_t kSpeedUp = 5;

int32_t Delay()
{
    Game* game = TheCasinoGame();
    return game ? game->GetSpeedDelay() : 0;
}
} // namespace

SpinReelsScript::SpinReelsScript(kelScript* caller, SlotMachine* machine)
    : kelScript(caller), machine(machine)
{
}

void SpinReelsScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    switch (newState)
    {
        case kStartState:
            machine->StartReels();
            SetNextState(kAccelerate);
            return SetTicks(1);
        case kAccelerate:
            SetTicks(Delay());
            machine->StepReels(false);
            // Counted before the test: with five steps, the first four passes add speed and the
            // fifth resets the shared count and goes to full speed.
            if (++accelerationCount < kAccelerationSteps)
            {
                machine->Accelerate(kSpeedUp);
                return SetNextState(kAccelerate);
            }
            accelerationCount = 0;
            machine->SetFullSpeed();
            return SetNextState(kFullSpeed);
        case kFullSpeed:
            SetTicks(Delay());
            machine->StepReels(false);
            return SetNextState(kStopping);
        case kStopping:
            SetTicks(Delay());
            machine->StepReels(true);
            if (machine->IsReelTurning(2))
                return SetNextState(kStopping);
            machine->StopReelSound();
            return SetNextState(kDone);
        case kDone:
        {
            kelScript* room = GetCaller();
            if (!room)
                return;
            // The caller is prepared first, because this object no longer exists after the
            // SetScript call.
            room->SetNextState(SlotsRoomScript::kPay);
            room->SetTicks(0);
            // Deletes this script: nothing may follow.
            room->SetScript(nullptr);
            return;
        }
        default:
            return;
    }
}
