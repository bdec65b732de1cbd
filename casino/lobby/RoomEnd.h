#pragma once

#include "engine/kel/kelRoom.h"

#include <cstdint>

// The closing room: its picture for a moment, then the program ends. A click or a key ends the
// moment at once.
class RoomEnd : public kelRoom
{
public:
    static constexpr int32_t kPicture = 2544;

    // Ends an on-line session.
    RoomEnd();

    void Init() override;
    int32_t HandleEvent(kelEvent& event) override;
};
