/*
 * Fits the dealer table room to pai gow by overriding its hooks for events, turns, bets, options
 * and hints. The base class calls in through these, and the answers come from the table that Init
 * sets up, so Init has to run before a round can be played.
 */
#pragma once

#include "casino/room/DealerTableRoom.h"

#include <cstdint>

// The pai gow screen, room 3: the dealer table room with the table and its round script.
class PaigowRoom : public DealerTableRoom
{
public:
    static constexpr int32_t kRoomNumber = 3;
    static constexpr int32_t kPicture = 2001;

    PaigowRoom();
    ~PaigowRoom() override;

    void Init() override;
    int32_t HandleEvent(kelEvent& event) override;
    int32_t CanChangePlayers() override;
    void ApplyGameRules() override;
    Gambler* GetCurrentGambler() override;
    Gambler* GetGambler(int32_t seat) override;
    void ContinueAfterBroke() override;
    void LeaveTable() override;
    int32_t GetMinimumBet() override;
    // The kind is the number of the seat whose area is clicked, and only the current seat's can be
    // open.
    int32_t IsBetKindOpen(int32_t kind) override;
    void OnBetPlaced() override;
    void GetSeatBetTotal(Money& total, int32_t seat) override;
    int32_t ShowBetAmounts() override;
    int32_t UsePerspectiveCards() override;
    int32_t IsPlayerBroke(Gambler* gambler) override;
    void OnPlayersChanged() override;
    void ShowHint(int32_t flag) override;
    void UpdateTournamentLeader() override;

protected:
    DealerTable* GetTable() const override;
};
