/*
 * Steps a script through numbered states by timer or by cue. Init or SetScript arms a timer that
 * is due at once, and the next Update moves the state from -1 to 0. Update and Advance both act on
 * the innermost sub-script, so an outer script stands still until its sub-script is gone.
 */
#include "engine/kel/kelScript.h"

#include "engine/kel/kelHost.h"

kelScript::kelScript(kelScript* callerScript) : caller(callerScript) {}

kelScript::~kelScript()
{
    // The sub-script goes first, while its link to this script can still be followed. Each
    // Set(nullptr) below unlinks the head of the list, which is what ends the loop.
    subScript.reset();
    caller.Wake();
    caller.Set(nullptr);
    while (links)
        links->Set(nullptr);
}

void kelScript::ChangeState(int32_t newState)
{
    // Overrides must pass the number on to here, or the next advance counts from the old state.
    state = newState;
}

void kelScript::SetTicks(int32_t ticks)
{
    timer = kelNow() + static_cast<uint32_t>(ticks);
    timerSet = true;
}

void kelScript::ClearTimer()
{
    timerSet = false;
}

void kelScript::SetNextState(int32_t nextState)
{
    // One less, because the advance adds one: 5 is stored as 4.
    state = nextState - 1;
}

void kelScript::Init(kelObject* newClient)
{
    client = newClient;
    SetTicks(0);
}

void kelScript::SetSeconds(int32_t seconds)
{
    SetTicks(seconds * 60);
}

kelScript* kelScript::Innermost()
{
    kelScript* script = this;
    while (script->subScript)
        script = script->subScript.get();
    return script;
}

void kelScript::Advance()
{
    if (kelIsQuitting())
        return;
    kelScript* script = Innermost();
    script->ChangeState(script->state + 1);
}

void kelScript::SetScript(kelScript* newSubScript)
{
    subScript.reset();
    subScript.reset(newSubScript);
    if (!newSubScript)
        return;
    newSubScript->client = this;
    newSubScript->SetTicks(0);
}

void kelScript::Update()
{
    kelScript* script = Innermost();
    // Tick counts wrap; the difference tells which side of the timer the frame is on.
    if (!script->timerSet || static_cast<int32_t>(kelNow() - script->timer) < 0)
        return;
    // Cleared before the state runs, so that a timer set inside ChangeState survives.
    script->timerSet = false;
    if (!kelIsQuitting())
        script->ChangeState(script->state + 1);
}
