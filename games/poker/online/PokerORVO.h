#pragma once

#include "casino/online/GameORVO.h"
#include "games/poker/online/PokerTableMirror.h"

class kelScript;

#include <array>
#include <cstdint>
#include <memory>
#include <span>

// The game adapter of the on-line poker table: keeps the mirror of the server's table, turns
// the server's records into the table's changes and sends the local player's answers.
class PokerORVO : public GameORVO
{
public:
    // Client record kinds.
    static constexpr uint8_t kOwnSeat = 64;
    static constexpr uint8_t kSeatMissing = 65;
    static constexpr uint8_t kPlay = 66;
    static constexpr uint8_t kPlayerRemoved = 67;
    // Server record kinds.
    static constexpr uint8_t kState = 80;
    static constexpr uint8_t kPlayMessage = 81;
    static constexpr uint8_t kPlayer = 82;

    explicit PokerORVO(ORVO* connection);
    // The waiting room's factory: the poker table's adapter for the session.
    static std::unique_ptr<GameORVO> Make(ORVO* connection);
    ~PokerORVO() override;

    // The adapter in place, or null: the poker table is on-line exactly while there is one.
    static PokerORVO* Current() { return current; }

    int32_t HasGame() override { return tableOpen; }
    int32_t IsReadyForMessages() override { return tableOpen && ready; }
    int32_t IsIdleCheckWanted() override { return tableOpen; }
    int32_t PlayerRemoved(int32_t player) override;
    int16_t GetTableCode() override;
    void HandleServerMessage(int32_t sender, uint8_t kind, std::span<const uint8_t> data) override;
    void Shutdown() override;

    // The room's table is up: the mirror starts empty and the table's code is read anew.
    void InitTable();
    void SendSeatRecord();
    void SendAnte(bool ante);
    // Result 1 check or call, 2 open or raise by the bet dialog's amount, 3 fold.
    void SendBet(int32_t result, int32_t raiseAmount);
    void SendDiscards(const std::array<bool, 5>& marked);
    void SendChangeGender() override;
    void SendPartialBank() override;
    int32_t HasPartialBank(int32_t seat) const;
    // Card flights hold later records back until they land.
    void SetReadyForMessages(bool value) { ready = value; }
    // One card flight from the dealer to the seat, for the card in the given slot of the seat's
    // record; the caller is woken when it lands, or at once when there is nothing to fly.
    void DealCardTo(int32_t seat, int32_t slot, bool faceUp, kelScript* caller);
    // A card script's last flight landed: the seats show their cards as the mirror holds them.
    void CardsLanded();

    const PokerTableMirror& Mirror() const { return mirror; }
    ORVO* GetConnection() const { return connection; }
    // What the last record did, for the table and its dialogs to follow.
    const PokerMirrorOutcome& LastOutcome() const { return outcome; }

private:
    void Apply(uint8_t kind, std::span<const uint8_t> data);
    void Follow();
    void SendPlay(const PokerPlayMessage& message);
    // The room's table follows the mirror: who sits where with what money, each seat's caption,
    // and the local player's dialog when a turn is due.
    void RefreshCaptions();
    // Each seat holds the cards its record names, face up for the player and for a shown hand.
    void RefreshCards();
    // The pot, the game's title and the dealer button.
    void RefreshTable();
    // Antes and bets land on the pot's pile; at the showdown the pile goes to the winners.
    void RefreshChips();
    // Each seat in the hand that the server named a winner wears the winner's marker.
    void RefreshWinners();
    void ShowAppropriateDialog();
    // Starts the card script the last record asked for; false when there is no room to run it.
    bool StartCardScript();
    void PutCardsAway();
    // The seat's discards leave its hand; the cards it kept close up.
    void DropDiscards(int32_t seat);
    void CloseOutOfDate();

    static PokerORVO* current;

    PokerTableMirror mirror;
    PokerMirrorOutcome outcome;
    int32_t tableOpen = 0;
    bool ready = true;
};
