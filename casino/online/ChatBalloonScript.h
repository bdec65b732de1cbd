#pragma once

#include "engine/kel/kelScript.h"

#include <cstdint>

class ChatBalloon;

// A balloon's time on screen: it shows for the settings' balloon seconds plus one, fading each
// second when fading is chosen, then hides. State 3 holds it up while its player types in it.
class ChatBalloonScript : public kelScript
{
public:
    static constexpr int32_t kShow = 0;
    static constexpr int32_t kHold = 3;

    explicit ChatBalloonScript(ChatBalloon& balloon) : balloon(balloon) {}

    void ChangeState(int32_t newState) override;

    uint8_t GetAlpha() const { return alpha; }

private:
    ChatBalloon& balloon;
    uint8_t alpha = 0;
    uint8_t fadeStep = 0;
    uint8_t secondsLeft = 0;
};
