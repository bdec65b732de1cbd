#pragma once

#include "engine/kel/kelRoom.h"

// The closing room: it ends the program. For now it does so at once, without its picture.
class RoomEnd : public kelRoom
{
public:
    // Ends an on-line session.
    RoomEnd();

    void Init() override;
};
