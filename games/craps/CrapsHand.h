#pragma once

#include "engine/kel/kelProp.h"

#include <cstdint>

// The shooter's hand holding the dice: a click (or R) throws, holding the button shakes the
// dice with the pointer, and a player who waits is reminded how to throw.
class CrapsHand : public kelProp
{
public:
    static constexpr int32_t kReminderSeconds = 5;
    static constexpr int32_t kTicksPerSecond = 60;

    int32_t HandleEvent(kelEvent& event) override;
    void Show() override;
    void Update() override;

    bool IsThrown() const { return thrown; }
    int32_t GetSecondsLeft() const { return secondsLeft; }

private:
    void Release();
    void ShakeTo(int32_t x);

    int32_t secondsLeft = 0;
    uint32_t lastStep = 0;
    bool pressed = false;
    bool reminded = false;
    bool thrown = false;
};
