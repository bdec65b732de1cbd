#pragma once

#include <cstdint>

// One message of the platform's queue, as the window procedure receives it: mouse positions in
// client coordinates, Windows virtual-key codes for key messages, one byte of the Windows-1252
// set for characters. Back ends translate their own events into these.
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
    };

    // The keys held when the message was made, in the bits of the event modifiers.
    static constexpr uint32_t kShiftHeld = 1;
    static constexpr uint32_t kCtrlHeld = 2;
    static constexpr uint32_t kAltHeld = 4;

    Kind kind = Kind::MouseMove;
    int32_t x = 0;
    int32_t y = 0;
    uint32_t code = 0;
    uint32_t keysHeld = 0;
};
