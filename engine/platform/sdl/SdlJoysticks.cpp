/*
 * Keeps a fixed set of slots, each for one connected stick, and turns SDL's joystick events into
 * queued messages carrying the slot number. Handle queues buttons at once but only notes axis
 * readings; Sample must be called regularly to send those as moves.
 */
#include "engine/platform/sdl/SdlJoysticks.h"

#include <cstdlib>

namespace
{
constexpr uint8_t kXAxis = 0;
constexpr uint8_t kYAxis = 1;
} // namespace

// Negative ids are refused, since a free slot holds one and would otherwise match.
int32_t SdlJoysticks::SlotOf(SDL_JoystickID instance) const
{
    for (int32_t slot = 0; slot < kSticks; ++slot)
        if (sticks[slot].instance == instance && instance >= 0)
            return slot;
    return -1;
}

void SdlJoysticks::Attach(int32_t slot, SDL_JoystickID instance)
{
    sticks[slot] = Stick{};
    sticks[slot].instance = instance;
}

// Takes the first free slot. When all are taken the stick is ignored, and when the device does not
// open the slot stays free.
void SdlJoysticks::Open(int32_t deviceIndex)
{
    for (int32_t slot = 0; slot < kSticks; ++slot)
    {
        if (sticks[slot].instance >= 0)
            continue;
        SDL_Joystick* device = SDL_JoystickOpen(deviceIndex);
        if (!device)
            return;
        Attach(slot, SDL_JoystickInstanceID(device));
        sticks[slot].device = device;
        return;
    }
}

void SdlJoysticks::Close(SDL_JoystickID instance)
{
    const int32_t slot = SlotOf(instance);
    if (slot < 0)
        return;
    Stick& stick = sticks[slot];
    if (stick.device)
        SDL_JoystickClose(stick.device);
    // A stick pulled out while pushed would leave the game thinking it still is.
    const Stick left = stick;
    // The position is reset but the last reported one is kept, so the next Sample sees the
    // difference and sends a move if it is large enough.
    stick = Stick{};
    stick.reportedX = left.reportedX;
    stick.reportedY = left.reportedY;
}

// Forgets the reported positions too, so unlike Close it leaves no move to be sent.
void SdlJoysticks::CloseAll()
{
    for (Stick& stick : sticks)
    {
        if (stick.device)
            SDL_JoystickClose(stick.device);
        stick = Stick{};
    }
}

// True means the event was a joystick's, even when it had no effect, such as one from a stick
// without a slot.
bool SdlJoysticks::Handle(const SDL_Event& event, MessageQueue& queue)
{
    switch (event.type)
    {
        // For an added device SDL gives its index, for a removed one its instance id; hence the
        // different lookups.
        case SDL_JOYDEVICEADDED:
            Open(event.jdevice.which);
            return true;
        case SDL_JOYDEVICEREMOVED:
            Close(event.jdevice.which);
            return true;
        case SDL_JOYAXISMOTION:
            if (const int32_t slot = SlotOf(event.jaxis.which); slot >= 0)
            {
                // SDL's axis values are signed around 0; adding kCentre moves the rest position
                // there.
                const int32_t reading = event.jaxis.value + kCentre;
                if (event.jaxis.axis == kXAxis)
                    sticks[slot].x = reading;
                else if (event.jaxis.axis == kYAxis)
                    sticks[slot].y = reading;
            }
            return true;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            if (const int32_t slot = SlotOf(event.jbutton.which);
                slot >= 0 && event.jbutton.button < PlatformMessage::kJoystickButtons)
            {
                PlatformMessage message;
                message.kind = event.type == SDL_JOYBUTTONDOWN
                                   ? PlatformMessage::Kind::JoystickButtonDown
                                   : PlatformMessage::Kind::JoystickButtonUp;
                // One bit for each button: SDL's button 0 gives kJoystickButton1 itself, button 2
                // the same bit shifted left by two.
                message.code = PlatformMessage::kJoystickButton1 << event.jbutton.button;
                message.joystick = static_cast<uint8_t>(slot);
                queue.Push(message);
            }
            return true;
        case SDL_JOYHATMOTION:
        case SDL_JOYBALLMOTION:
            return true;
        default:
            return false;
    }
}

void SdlJoysticks::Sample(MessageQueue& queue)
{
    for (int32_t slot = 0; slot < kSticks; ++slot)
    {
        Stick& stick = sticks[slot];
        // Measured against the last reported position, not the last reading, so jitter is dropped
        // while a slow push adds up until it counts. One axis reaching the threshold is enough,
        // and both are then sent.
        if (std::abs(stick.x - stick.reportedX) < kMoveThreshold &&
            std::abs(stick.y - stick.reportedY) < kMoveThreshold)
            continue;
        PlatformMessage message;
        message.kind = PlatformMessage::Kind::JoystickMove;
        message.x = stick.x;
        message.y = stick.y;
        message.joystick = static_cast<uint8_t>(slot);
        queue.Push(message);
        stick.reportedX = stick.x;
        stick.reportedY = stick.y;
    }
}
