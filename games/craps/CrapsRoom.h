#pragma once

#include "casino/room/DealerTableRoom.h"

#include <cstdint>

class kelProp;

// The craps table's room: it owns the table while it is current and runs the round as its
// script, answering the casino's questions about seats and bets from the table.
class CrapsRoom : public DealerTableRoom
{
public:
    static constexpr int32_t kRoomView = 4005;

    CrapsRoom();
    ~CrapsRoom() override;

    void Init() override;

    int32_t CanChangePlayers() override;
    void ApplyGameRules() override;
    Gambler* GetCurrentGambler() override;
    Gambler* GetGamblerOfCharacter(BoardCharacter* character) override;
    Gambler* GetGambler(int32_t seat) override;
    void ContinueAfterBroke() override;
    int32_t GetChipBetLimit() override;
    void GetSeatBetTotal(Money& total, int32_t seat) override;
    int32_t ShowBetAmounts() override;
    void OnGamblerLeaving(Gambler* gambler) override;
    void OnPlayersChanged() override;
    int32_t IsPlayerBroke(Gambler* gambler) override;
    void RefreshTable() override;
    int32_t IsSeatBetHidden(int32_t seat) override;
    void ShowHint(int32_t tailored) override;
    void Update() override;
    int32_t GetRoundsPlayed() override;

protected:
    DealerTable* GetTable() const override;

private:
    kelProp* extraProp = nullptr;
};

extern CrapsRoom* TheCrapsRoom;
