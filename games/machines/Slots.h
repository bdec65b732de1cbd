#pragma once

#include "engine/kel/kelObject.h"

class SlotMachine;
class SlotsPlayer;
class kelView;

// One visit to the slots room: the player, the machine and the overlay over its front.
class Slots : public kelObject
{
public:
    static constexpr int32_t kOverlayView = 1079;
    static constexpr int32_t kLesson = 12;

    Slots();
    ~Slots() override;

    void SetUp();
    void CheckIdle();

    SlotsPlayer* GetPlayer() const { return player; }
    SlotMachine* GetMachine() const { return machine; }

private:
    bool IsBroke() const;

    SlotsPlayer* player = nullptr;
    SlotMachine* machine = nullptr;
    kelView* overlay = nullptr;
};

extern Slots* TheSlots;
