#pragma once

#include "engine/kel/kelScript.h"

#include <cstdint>

// The chat window's log timer: it only waits the settings' log seconds, restarted by every new
// line. Its client is the window.
class ChatScript : public kelScript
{
public:
    void ChangeState(int32_t newState) override;
};
