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
    void OnPlayerReset(Gambler* gambler) override;
    int32_t CanPlayerLeave(const char* name) override;
    void GetSeatBetTotal(Money& total, int32_t seat) override;
    void OnPlayersChanged() override;
    void LeaveTable() override;
    void DoTableAction(int32_t item) override;
};

extern SlotsRoom* TheSlotsRoom;
