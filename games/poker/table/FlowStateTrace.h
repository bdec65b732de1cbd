#pragma once

#include <cstdint>

// The trace of a hand flow's states for a developer following a hand: a state that polls is
// entered every frame, so each state is named once in a row.
class FlowStateTrace
{
public:
    explicit FlowStateTrace(const char* flowName) : flow(flowName) {}

    void Enter(int32_t state);

private:
    const char* flow;
    int32_t last = -1;
};
