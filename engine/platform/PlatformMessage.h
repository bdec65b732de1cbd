#pragma once

#include <cstdint>

// One message of the platform's queue, as the window procedure receives it: mouse positions in
// client coordinates, Windows virtual-key codes for key messages, one byte of the Windows-1252
// set for characters, joystick readings from 0 to 65535 on each axis. Back ends translate their
// own events into these.
struct PlatformMessage
{
    enum class Kind : uint8_t
    {
        MouseMove,
        LeftDown,
        LeftUp,
        RightDown,
        RightUp,
        KeyDown,
        KeyUp,
        Character,
        Close,
        // A key pressed with Alt (and without Ctrl) held, or F10: the desktop's own keys.
        SystemKeyDown,
        // x and y: the stick's reading.
        JoystickMove,
        // code: the flags of the buttons that changed.
        JoystickButtonDown,
        JoystickButtonUp,
        // The help key.
        Help,
        // The player maximised the window, or restored or resized it: never sent for the
        // program's own changes of the window.
        Maximized,
        Restored,
        // A notification of the sound library: code its first parameter, parameter its second.
        SoundLibrary,
    };

    // The keys held when the message was made, in the bits of the event modifiers.
    static constexpr uint32_t kShiftHeld = 1;
    static constexpr uint32_t kCtrlHeld = 2;
    static constexpr uint32_t kAltHeld = 4;

    // Joystick button change flags; button N is 256 << (N - 1).
    static constexpr uint32_t kJoystickButton1 = 256;
    static constexpr int32_t kJoystickButtons = 4;

    Kind kind = Kind::MouseMove;
    int32_t x = 0;
    int32_t y = 0;
    uint32_t code = 0;
    uint32_t keysHeld = 0;
    uint8_t joystick = 0; // joystick messages: 0 for joystick 1, 1 for joystick 2
    uintptr_t parameter = 0;
};
