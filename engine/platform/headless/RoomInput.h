#pragma once

#include "engine/kel/kelEvent.h"
#include "engine/kel/kelPlane.h"
#include "engine/kel/kelRoom.h"

#include <cstdint>

// Input handed straight to a room, as the window hands it on, for those who play a room without
// a window's events: the tests and the strength runner.

// A key typed at a plane of the room, the room's base plane when none is named; the room's
// answer.
inline int32_t TypeAt(kelRoom& room, uint8_t key, kelPlane* plane = nullptr)
{
    kelEvent event;
    event.type = kelEvent::kCharacter;
    event.key = key;
    event.plane = plane ? plane : room.GetBasePlane();
    return room.HandleEvent(event);
}

// A click, the button pressed and let go, at a point of a plane of the room.
inline void ClickAt(kelRoom& room, kelPlane* plane, int32_t x, int32_t y,
                    int32_t button = kelEvent::kLeftButton)
{
    for (int32_t type : {kelEvent::kButtonDown, kelEvent::kButtonUp})
    {
        kelEvent event;
        event.type = type;
        event.x = x;
        event.y = y;
        event.modifiers = button;
        event.plane = plane;
        room.HandleEvent(event);
    }
}
