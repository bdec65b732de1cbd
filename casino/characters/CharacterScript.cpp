/*
 * Drives a portrait as a state machine: an idle animation, then a pause or now and then a habit
 * with its own pause, and back to idle. StartRemark breaks into that loop, and EndRemark returns
 * to it. A step that animates clears the timer and gives this script to a rail cycle as its
 * caller, so the cycle's end moves the script on; the other steps set a timer. The script that
 * asked for a remark is held in `caller` until WakeCaller releases it.
 */
#include "casino/characters/CharacterScript.h"

#include "casino/characters/Attitude.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/characters/SpeechPack.h"
#include "casino/room/Game.h"
#include "engine/kel/kelHost.h"
#include "engine/kel/kelProp.h"
#include "engine/kel/kelRailCycle.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/Random.h"
#include "engine/platform/StartupFacts.h"

#include <algorithm>

namespace
{
constexpr int32_t kIdle = 0;
constexpr int32_t kPause = 1;
constexpr int32_t kHabit = 10;
constexpr int32_t kHabitPause = 11;
constexpr int32_t kRemarkSpeak = 31;
constexpr int32_t kRemarkPause = 32;
constexpr int32_t kRemarkEnd = 33;

// One habit in (30 - attitude) idle cycles.
constexpr uint32_t kHabitOdds = 30;
constexpr int32_t kLeastPauseSeconds = 3;
constexpr uint32_t kPauseSpreadSeconds = 3;
constexpr uint32_t kSpeakDraws = 256;
constexpr int32_t kAttitudeScale = 16;

} // namespace

CharacterScript::CharacterScript(BoardCharacter* character, uint32_t lastRemarkEnd)
    : character(character), lastRemarkEnd(lastRemarkEnd)
{
}

CharacterScript::~CharacterScript()
{
    // A script deleted in mid-remark must not leave its caller waiting.
    WakeCaller();
}

void CharacterScript::StartRemark(int32_t newSyncNumber, int32_t newLine, kelScript* newCaller,
                                  int32_t newWait, uint32_t newStartTime)
{
    // A remark that replaces one still running lets its caller go on.
    WakeCaller();
    syncNumber = newSyncNumber;
    line = newLine;
    caller.Set(newCaller);
    wait = newWait;
    startTime = newStartTime;
    inRemark = true;
    SetNextState(kRemarkStart);
    SetTicks(0);
}

void CharacterScript::Interrupt()
{
    WakeCaller();
    inRemark = false;
    SetNextState(kIdle);
    // The draw is 0 to 2, so the idle animation resumes after 3 to 5 seconds.
    SetSeconds(kLeastPauseSeconds + static_cast<int32_t>(RandomBelow(kPauseSpreadSeconds)));
}

// Gives the caller what is left of its least wait. With a start at tick 1000 and a wait of 300, a
// remark ending at 1120 leaves 180 ticks, and one ending at 1400 leaves none. The caller is
// cleared first, so each remark wakes it at most once.
void CharacterScript::WakeCaller()
{
    kelScript* waiting = caller.Get();
    if (!waiting)
        return;
    caller.Set(nullptr);
    int32_t remaining = 0;
    if (wait > 0)
        remaining = std::max<int32_t>(0, static_cast<int32_t>(startTime + wait - kelLiveTick()));
    waiting->SetTicks(remaining);
}

void CharacterScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    switch (newState)
    {
        case kIdle:
            Idle();
            break;
        case kPause:
        case kHabitPause:
            Pause();
            break;
        case kHabit:
            Habit();
            break;
        case kRemarkStart:
        case kRemarkPause:
            // No next state is named for these two, so the succession is left to the base class
            // call above.
            SetTicks(0);
            break;
        case kRemarkSpeak:
            Speak();
            break;
        case kRemarkEnd:
            EndRemark();
            break;
        default:
            break;
    }
}

void CharacterScript::ShowBody()
{
    kelProp* body = character->GetBodyProp();
    body->SetView(character->GetBodyView());
    body->SetCel(character->GetBodyRestCel());
}

// Without an idle sync nothing is animated and the script moves on at once. The next state is
// chosen here in either case.
void CharacterScript::Idle()
{
    kelProp* face = character->GetFaceProp();
    if (character->GetIdleSync() != 0)
    {
        face->Show();
        ShowBody();
        face->SetView(character->GetIdleFaceView());
        auto* cycle = new kelRailCycle(this);
        cycle->SetSound(character->GetVoice());
        face->SetCycle(cycle);
        cycle->QueueRandomSync(character->GetIdleSync());
        ClearTimer();
    }
    else
        SetTicks(0);
    const int32_t attitude = CurrentAttitude();
    // At attitude 10 the draw is one of 20 values. The attitude has to stay below 30, or the
    // unsigned subtraction reaches zero or wraps.
    uint32_t draw = RandomBelow(kHabitOdds - static_cast<uint32_t>(attitude));
    if (MegaHabits)
        draw = 0;
    // Tested after MegaHabits, so NoHabits wins when both are set; any value but 0 means no habit.
    if (NoHabits)
        draw = 1;
    SetNextState(attitude != 0 && draw == 0 && !LowMemory ? kHabit : kPause);
}

void CharacterScript::Pause()
{
    SetNextState(kIdle);
    if (MegaBlinks)
        SetTicks(0);
    else
        SetSeconds(kLeastPauseSeconds + static_cast<int32_t>(RandomBelow(kPauseSpreadSeconds)));
}

void CharacterScript::Habit()
{
    // Set before the early return, so a character without habits still goes on to the pause.
    SetNextState(kHabitPause);
    const int32_t count = character->GetHabitCount();
    if (count <= 0)
    {
        SetTicks(0);
        return;
    }
    const int32_t habit = static_cast<int32_t>(RandomBelow(static_cast<uint32_t>(count)));
    kelProp* body = character->GetBodyProp();
    auto* cycle = new kelRailCycle(this);
    cycle->SetSound(character->GetVoice());
    body->SetCycle(cycle);
    // The habit is drawn by the body prop alone; the face comes back with the next idle sync or
    // remark.
    character->GetFaceProp()->Hide();
    body->SetView(character->GetHabitView(habit));
    body->SetCel(0);
    cycle->QueueRandomSync(character->GetHabitSync(habit));
    ClearTimer();
}

// Plays the remark as speech on the face, a gesture on the body, or both. With speech off the
// remark still runs through its remaining states, so its caller is woken as usual.
void CharacterScript::Speak()
{
    SetNextState(kRemarkPause);
    const Game* game = TheCasinoGame();
    if (!game || !game->SpeechOn())
    {
        SetTicks(0);
        return;
    }
    kelProp* face = character->GetFaceProp();
    kelProp* body = character->GetBodyProp();
    face->Show();
    face->SetView(character->GetFaceView());
    face->SetCel(0);
    speak = 1;
    if (character->GetGestureView() != 0)
    {
        DebugPrint("Doing hand animation.\n");
        // At attitude 10, 160 of the 256 draws speak; the others show the gesture alone.
        speak = static_cast<int32_t>(RandomBelow(kSpeakDraws)) < CurrentAttitude() * kAttitudeScale;
        // Only one cycle may move this script on: the speech when there is any, else the gesture.
        // Two would advance the state twice.
        auto* gesture = new kelRailCycle(speak ? nullptr : this);
        body->SetCycle(gesture);
        body->SetView(character->GetGestureView());
        // The last cel is that of the gesture's view, so the view has to be set first.
        gesture->SetRestCel(body->GetLastCel());
        gesture->QueueRandomSync(character->GetGestureSync());
    }
    else
        ShowBody();
    if (speak)
    {
        auto* speech = new kelRailCycle(this);
        speech->SetSound(character->GetVoice());
        face->SetCycle(speech);
        // A blink whose cycle this replaced would wait for it for ever.
        if (kelScript* blink = face->GetScript())
            blink->SetTicks(0);
        ResourceManager* own = face->GetResourceManager();
        // The pack's resources are in place only while the line is queued, and the face's own
        // manager returns straight after.
        if (ResourceManager* pack = SpeechPack::Current())
            face->SetResourceManager(pack);
        speech->QueueSync(syncNumber, line);
        face->SetResourceManager(own);
    }
    ClearTimer();
}

// The body goes back to its rest picture before the caller is released, and idling starts again
// without a pause.
void CharacterScript::EndRemark()
{
    ShowBody();
    lastRemarkEnd = kelNow();
    inRemark = false;
    WakeCaller();
    SetNextState(kIdle);
    SetTicks(0);
}
