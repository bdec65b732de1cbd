/*
 * Declares the room that joins the blackjack table to the common casino room code. It is nearly
 * all overrides, through which the shared code reaches the table without knowing the game.
 */
#pragma once

#include "casino/room/DealerTableRoom.h"

#include <cstdint>

class BjPlayer;

// The blackjack screen, room 0: the dealer table room with the table and its round script.
class BjRoom : public DealerTableRoom
{
public:
    static constexpr int32_t kRoomNumber = 0;
    static constexpr int32_t kPicture = 5005;

    BjRoom();
    ~BjRoom() override;

    void Init() override;
    int32_t HandleEvent(kelEvent& event) override;
    int32_t CanChangePlayers() override;
    void NewGame() override;
    void ApplyGameRules() override;
    Gambler* GetCurrentGambler() override;
    Gambler* GetGambler(int32_t seat) override;
    void ContinueAfterBroke() override;
    int32_t GetMinimumBet() override;
    void OnBetPlaced() override;
    // Called by OnBetPlaced on-line, and without effect unless the adapter is waiting for bets.
    void SendOwnBet();
    void GetSeatBetTotal(Money& total, int32_t seat) override;
    int32_t ShowBetAmounts() override;
    int32_t UsePerspectiveCards() override;
    void OnPlayersChanged() override;
    int32_t IsPlayerBroke(Gambler* gambler) override;
    void LeaveTable() override;
    void ShowHint(int32_t flag) override;
    void RefreshTable() override;
    int32_t GetRoundsPlayed() override;
    void BeginTournament() override;
    int32_t GetLeaderBank() override;
    int32_t GetLeaderMargin() override;

protected:
    DealerTable* GetTable() const override;

private:
    // Sends the round script to its next-turn state.
    void Continue();
};

// Set by the constructor and null once that room is destroyed, so users must test it.
extern BjRoom* TheBjRoom;
