#pragma once

#include "engine/kel/kelScript.h"

#include <cstdint>

// The chat window's log timer: it only waits, restarted by every new line.
class ChatScript : public kelScript
{
public:
    explicit ChatScript(int32_t seconds) : seconds(seconds) {}

    void ChangeState(int32_t newState) override;
    void SetWait(int32_t newSeconds) { seconds = newSeconds; }

private:
    int32_t seconds;
};
