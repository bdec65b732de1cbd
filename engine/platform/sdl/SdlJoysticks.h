#pragma once

#include "engine/platform/sdl/MessageQueue.h"

#include <SDL.h>
#include <array>
#include <cstdint>

// Joysticks 1 and 2: the first two sticks attached, opened as they arrive. Their x and y axes
// give readings from 0 to 65535 (32768 centred); their first four buttons count.
class SdlJoysticks
{
public:
    static constexpr int32_t kSticks = 2;
    // A stick's move is reported once it has moved this far on an axis since its last report.
    static constexpr int32_t kMoveThreshold = 512;

    SdlJoysticks() = default;
    SdlJoysticks(const SdlJoysticks&) = delete;
    SdlJoysticks& operator=(const SdlJoysticks&) = delete;
    ~SdlJoysticks() { CloseAll(); }

    // Takes the joystick events: sticks arriving and leaving, their axes and buttons. Button
    // changes go to the queue at once; moves wait for `Sample`. False for other events.
    bool Handle(const SDL_Event& event, MessageQueue& queue);
    // A move for each stick that has moved by the threshold since it was last reported.
    void Sample(MessageQueue& queue);
    void CloseAll();
    // Binds a slot to a stick's instance without opening a device, as tests need.
    void Attach(int32_t slot, SDL_JoystickID instance);

private:
    static constexpr int32_t kCentre = 32768;

    struct Stick
    {
        SDL_Joystick* device = nullptr;
        SDL_JoystickID instance = -1;
        int32_t x = kCentre;
        int32_t y = kCentre;
        int32_t reportedX = kCentre;
        int32_t reportedY = kCentre;
    };

    void Open(int32_t deviceIndex);
    void Close(SDL_JoystickID instance);
    // The slot of a stick's instance; -1 when it is neither joystick.
    int32_t SlotOf(SDL_JoystickID instance) const;

    std::array<Stick, kSticks> sticks;
};
