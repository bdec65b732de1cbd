#pragma once

#include "engine/kel/kelObject.h"

#include <cstdint>

class kelPlane;

// One input event. It lives on the window procedure's stack; whoever consumes it sets claimed.
class kelEvent : public kelObject
{
public:
    // Types, numbered as the window procedure makes them; 5 to 20 and 23 are the joysticks'.
    static constexpr int32_t kButtonDown = 1;
    static constexpr int32_t kButtonUp = 2;
    static constexpr int32_t kMouseMove = 3;
    static constexpr int32_t kCharacter = 4;
    static constexpr int32_t kKeyDown = 21;
    static constexpr int32_t kKeyUp = 22;
    // Modifier and button bits.
    static constexpr int32_t kShift = 1;
    static constexpr int32_t kCtrl = 2;
    static constexpr int32_t kAlt = 4;
    static constexpr int32_t kLeftButton = 8;
    static constexpr int32_t kRightButton = 16;
    static constexpr int32_t kJoystick1 = 64;
    static constexpr int32_t kJoystick2 = 128;
    // Marks the character event that a navigation key's press makes with its virtual code, so
    // that typing boxes tell Page Up (0x21) from a typed "!".
    static constexpr int32_t kNavigationKey = 256;

    int32_t claimed = 0;
    // In the coordinates of `plane`.
    int32_t x = 0;
    int32_t y = 0;
    uint8_t key = 0;
    int32_t type = 0;
    int32_t modifiers = 0;
    kelPlane* plane = nullptr;
};
