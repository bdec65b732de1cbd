#pragma once

#include "engine/kel/kelObject.h"

#include <cstdint>

// A state machine stepped once a frame by its owner: the next state is entered when the timer,
// a frame tick, is reached. A timer of 0 means none.
class kelScript : public kelObject
{
public:
    // State 0 is entered at the next Update, never inside Init.
    void Init(kelObject* client);
    virtual void ChangeState(int32_t newState) { state = newState; }
    virtual void SetTicks(int32_t ticks);
    void Update();

    int32_t GetState() const { return state; }
    kelObject* GetClient() const { return client; }

protected:
    kelObject* client = nullptr;
    int32_t state = -1;
    uint32_t timer = 0;
};
