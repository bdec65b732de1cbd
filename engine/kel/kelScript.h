#pragma once

#include "engine/kel/kelObject.h"
#include "engine/kel/kelScriptLink.h"

#include <cstdint>
#include <memory>

// The framework's state machine. Derived scripts override ChangeState with a switch on numbered
// states; a state ends by setting a timer, starting a sub-script, or waiting for a cue (Advance).
// A script created with a caller wakes that caller when it is deleted.
class kelScript : public kelObject
{
public:
    explicit kelScript(kelScript* caller = nullptr);
    ~kelScript() override;

    virtual void ChangeState(int32_t newState);
    // The next state is due `ticks` frame ticks from now (0: at the next Update).
    virtual void SetTicks(int32_t ticks);
    // Waits for a cue.
    virtual void ClearTimer();
    // The next advance enters `nextState`.
    virtual void SetNextState(int32_t nextState);

    // Arms state 0 for the next Update, never entering it here.
    void Init(kelObject* newClient);
    void SetSeconds(int32_t seconds);
    // The cue: the innermost script enters its next state at once.
    void Advance();
    // Replaces (deletes) the sub-script; while one exists this script's own timer is not looked at.
    void SetScript(kelScript* newSubScript);
    // Once per frame from the owner: at most one state change in the whole chain.
    void Update();

    int32_t GetState() const { return state; }
    kelObject* GetClient() const { return client; }
    kelScript* GetScript() const { return subScript.get(); }
    kelScript* GetCaller() const { return caller.Get(); }

private:
    friend class kelScriptLink;

    kelScript* Innermost();

    std::unique_ptr<kelScript> subScript;
    kelObject* client = nullptr;
    kelScriptLink caller;
    // Every link that names this script, so that deletion can clear them.
    kelScriptLink* links = nullptr;
    int32_t state = -1;
    uint32_t timer = 0;
    bool timerSet = false;
};
