/*
 * Chooses and speaks the stickman's lines from the state of the table and runs the chip sweep.
 * Each action works with a kelScript: the next state is set first, then either the line or
 * animation gets the script, or its ticks are set to 0 so it goes on at once.
 */
#include "games/craps/CrapsStickMan.h"

#include "casino/online/ORVO.h"
#include "casino/room/Game.h"
#include "engine/kel/kelScript.h"
#include "engine/platform/Random.h"
#include "games/craps/Craps.h"
#include "games/craps/CrapsCalls.h"
#include "games/craps/CrapsChipSweepCycle.h"
#include "games/craps/CrapsPlayer.h"

namespace
{
constexpr int32_t kPriority = 100;
constexpr uint32_t kSpeechDraw = 256;
constexpr int32_t kAttitudeWeight = 8;

// A missing script or a state of -1 changes nothing.
void GoOn(kelScript* script, int32_t nextState)
{
    if (script && nextState != -1)
        script->SetNextState(nextState);
}
} // namespace

void CrapsStickMan::Init()
{
    CasinoDealer::Init();
    SetPriority(kPriority);
}

// With the voice off the answer is no, even for forced speech. Otherwise a random draw is held
// against the attitude: at 16 the bound is 128, so about half the lines pass.
int32_t CrapsStickMan::WantsToSpeak()
{
    if (forcedSpeech || !voiceEnabled)
        return voiceEnabled;
    const int32_t attitude = TheCasinoGame() ? TheCasinoGame()->GetAttitude() : 0;
    return static_cast<int32_t>(RandomBelow(kSpeechDraw)) <= attitude * kAttitudeWeight;
}

void CrapsStickMan::Call(int32_t group, kelScript* script, int32_t nextState)
{
    GoOn(script, nextState);
    SayLine(group, script, 0);
}

// He chats only while the human weighs a bet with the done button showing.
void CrapsStickMan::Banter(kelScript* script, int32_t nextState)
{
    // With forcing off, WantsToSpeak falls back on the attitude draw; the old setting is restored
    // at the end on both paths.
    const int32_t forced = SetForceSpeech(0);
    const CrapsPlayer* player = TheCraps ? TheCraps->GetCurrentPlayer() : nullptr;
    if (player && player->IsHuman() && !player->doneBetting && TheCraps->IsDoneDialogShown())
        Call(CrapsCalls::BanterGroup(TheCraps->GetBanterSituation()), script, nextState);
    else if (script)
    {
        GoOn(script, nextState);
        script->SetTicks(0);
    }
    SetForceSpeech(forced);
}

void CrapsStickMan::CallDiceOut(kelScript* script, int32_t nextState)
{
    const int32_t point = TheCraps ? TheCraps->GetPoint() : 0;
    // With a point on, `nextState` is ignored and the script keeps the state it had.
    if (point == 0)
        GoOn(script, nextState);
    SayLine(CrapsCalls::DiceOutGroup(point), script, 0);
}

void CrapsStickMan::CallRoll(kelScript* script)
{
    if (!TheCraps)
        return;
    const int32_t total = TheCraps->GetRollTotal();
    // The point must still be the one the dice were rolled against, as it picks the set of calls.
    const int32_t group = TheCraps->GetPoint() != 0
                              ? CrapsCalls::PointRollGroup(total, TheCraps->IsDoubles(),
                                                           TheCraps->AnyBetOfKind(CrapsRules::Come))
                              : CrapsCalls::ComeOutRollGroup(total);
    SayLine(group, script, 0);
}

void CrapsStickMan::PlaySweepAnimation(kelScript* script, int32_t nextState)
{
    GoOn(script, nextState);
    const bool animate = TheCasinoGame() && TheCasinoGame()->AnimationsOn();
    // The state is already set, so skipping the sweep only has to wake the script.
    if (TheORVOCore || !animate || !TheCraps || !TheCraps->HasLosingBets())
    {
        if (script)
            script->SetTicks(0);
        return;
    }
    SetCyclePeriod(kSweepPeriod);
    SetView(kSweepView);
    SetCel(0);
    SetCycle(new CrapsChipSweepCycle(script));
    Show();
}
