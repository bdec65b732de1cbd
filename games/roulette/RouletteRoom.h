#pragma once

#include "casino/room/DealerTableRoom.h"

#include <cstdint>

// Room 5: the roulette table. It answers the shell's questions about seats, bets and
// tournaments from the table and runs the round script.
class RouletteRoom : public DealerTableRoom
{
public:
    static constexpr int32_t kRoomNumber = 5;
    static constexpr int32_t kPicture = 110014;
    static constexpr int32_t kRepeatBetsItem = 531;

    RouletteRoom();
    ~RouletteRoom() override;

    void Init() override;
    void Update() override;
    int32_t CanChangePlayers() override;
    void ApplyGameRules() override;
    Gambler* GetCurrentGambler() override;
    Gambler* GetGambler(int32_t seat) override;
    void ContinueAfterBroke() override;
    void HideBetTagsExcept(CasinoBet* bet) override;
    void GetSeatBetTotal(Money& total, int32_t seat) override;
    int32_t ShowBetAmounts() override;
    void OnPlayersChanged() override;
    int32_t IsPlayerBroke(Gambler* gambler) override;
    void ShowPlayerBets(BoardCharacter* character) override;
    void RefreshTable() override;
    // "Place Last Bets": the human's turn repeats the stakes of its last spin.
    void DoTableAction(int32_t item) override;

protected:
    DealerTable* GetTable() const override;
};

extern RouletteRoom* TheRouletteRoom;
