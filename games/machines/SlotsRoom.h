/*
 * Fills in the hooks of MachineRoom for the slots, with a second picture for slot machine 10;
 * TheSlotsRoom lets other code reach the room and may be null.
 */
#pragma once

#include "games/machines/MachineRoom.h"

#include <cstdint>

// Room 6: one player at one slot machine.
class SlotsRoom : public MachineRoom
{
public:
    static constexpr int32_t kRoomNumber = 6;
    static constexpr int32_t kPicture = 90012;
    static constexpr int32_t kKind10Picture = 90050;

    SlotsRoom();
    ~SlotsRoom() override;

    void Init() override;
    Gambler* GetCurrentGambler() override;
    void DoTableAction(int32_t item) override;

protected:
    CoinMachine* GetMachine() override;
    void PrintLeavingBank(const Money& bank) override;
};

extern SlotsRoom* TheSlotsRoom;
