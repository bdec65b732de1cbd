#pragma once

#include "casino/CasinoRoom.h"

#include <cstdint>

class kelProp;

// The craps table's room: it owns the table while it is current and runs the round as its
// script, answering the casino's questions about seats and bets from the table.
class CrapsRoom : public CasinoRoom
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
    Gambler* FindHumanGambler(const char* name) override;
    void ContinueAfterBroke() override;
    int32_t CanPlayerLeave(const char* name) override;
    void ClearAllBets() override;
    int32_t GetChipBetLimit() override;
    void GetSeatBetTotal(Money& total, int32_t seat) override;
    int32_t ShowBetAmounts() override;
    void OnGamblerLeaving(Gambler* gambler) override;
    void OnPlayersChanged() override;
    int32_t IsPlayerBroke(Gambler* gambler) override;
    void LeaveTable() override;
    void RefreshTable() override;
    int32_t IsSeatBetHidden(int32_t seat) override;
    void ShowHint(int32_t tailored) override;
    void BeginTournament() override;
    void UpdateTournamentLeader() override;
    void Update() override;
    int32_t GetRoundsPlayed() override;

private:
    // Another seat of the same kind and name shares the bank and has chips down.
    bool SharedBankHasBets(const Gambler& gambler) const;

    kelProp* extraProp = nullptr;
};

extern CrapsRoom* TheCrapsRoom;
