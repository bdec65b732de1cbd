/*
 * Declares the room that turns table items into machine actions and gives the base class its
 * player and machine, with a global pointer through which the visit reaches it.
 */
#pragma once

#include "games/machines/MachineRoom.h"

#include <cstdint>

// Room 7: one player at one video poker machine.
class VPokerRoom : public MachineRoom
{
public:
    static constexpr int32_t kRoomNumber = 7;
    static constexpr int32_t kPicture = 80029;

    VPokerRoom();
    ~VPokerRoom() override;

    void Init() override;
    Gambler* GetCurrentGambler() override;
    void ShowHint(int32_t flag) override;
    void DoTableAction(int32_t item) override;

protected:
    CoinMachine* GetMachine() override;
    void PrintLeavingBank(const Money& bank) override;
};

extern VPokerRoom* TheVPokerRoom;
