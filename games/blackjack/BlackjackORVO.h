#pragma once

#include "casino/online/ClientORVO.h"
#include "casino/online/GameTableORVO.h"
#include "games/blackjack/BjPlayRecord.h"
#include "games/blackjack/BjTableState.h"

#include <cstdint>
#include <span>

class Bj;
class BjPlayer;
class BlackjackORVO;

extern template class GameTableORVO<BlackjackORVO, Bj, ClientORVO>;

// The adapter of an on-line blackjack table: the server decides the round and sends the table's
// state, seat updates and play messages, which are applied to the local table; the local
// player's bet, insurance answer and actions go back. Every card comes from the shoe order the
// server sent, written into the kept table state first and then shown with the table's cards.
class BlackjackORVO : public GameTableORVO<BlackjackORVO, Bj, ClientORVO>
{
public:
    static constexpr int32_t kGameNumber = 5;
    static constexpr int32_t kNextRoundDelay = 200;

    enum Action : int32_t
    {
        kNoAction = -1,
        kStandAction,
        kHitAction,
        kDoubleAction,
        kSplitAction,
        kSurrenderAction
    };

    enum Kind : uint8_t
    {
        kSeatRecord = 64,
        kNothingToSay = 65,
        kPlay = 66,
        kRemoved = 67,
        kState = 80,
        kPlayMessage = 81,
        kPlayer = 82
    };

    explicit BlackjackORVO(ORVO* connection);

    int32_t PlayerRemoved(int32_t player) override;
    int16_t GetTableCode() override;
    void HandleServerMessage(int32_t sender, uint8_t kind, std::span<const uint8_t> data) override;

    void ResetTableState();
    void SendSeatRecord();
    int32_t GetRoundPhase() const { return state.phase; }
    // The server waits for this program's seat in that round phase.
    bool IsWaitingFor(int32_t phase) const;
    void SendBet(int32_t dollars);
    void SendAction(int32_t action);
    void SendChangeGender() override;
    void SendPartialBank() override;
    int32_t GetSeatPlaqueFlag(const class BoardCharacter* character) const override;

    // The opening deal's cards, one at a time, for the deal script.
    void DealInitialCard(int32_t seat, int32_t pass, class kelScript* script);
    void DealToSeat(int32_t seat);
    void DealerDraws();
    void SplitSeatHand(int32_t seat);

    const BjTableState& GetState() const { return state; }
    // The own seat, -1 when the own player number is not a seat of this table.
    int32_t OwnSeat() const;

private:
    void ApplyTableState(std::span<const uint8_t> data);
    void ApplySeatMessage(const BjSeatRecord& record);
    void ApplySeatRecord(const BjSeatRecord& record);
    void ClearSeat(const BjSeatRecord& record);
    void PlaceSeatCards(int32_t seat);
    void PlaceDealerCards();
    void RebuildBets();
    void ShowResults();
    void EnableAppropriateAction();
    void AskForAction(int32_t own);
    void SetStakes();

    void DoPlay(std::span<const uint8_t> data);
    void DoResetRound();
    void DoRequestBet(const BjPlayRecord& play);
    void DoBet(const BjPlayRecord& play);
    void DoRequestDeal(const BjPlayRecord& play);
    void DoRequestInsurance(const BjPlayRecord& play);
    void DoInsurance(const BjPlayRecord& play);
    void DoRequestAction(const BjPlayRecord& play);
    void DoAction(const BjPlayRecord& play);
    void DoRequestShowdown(std::span<const uint8_t> data);
    void DoChangeGender(const BjPlayRecord& play);
    void DoPartialBank(const BjPlayRecord& play);

    // Seats the play names get the request: in the round, asked to act, not yet acted.
    void MarkRequested(const BjPlayRecord& play);
    void BustOrFinish(int32_t seat, bool doubled);
    bool CanAffordInsurance(const BjSeatRecord& record) const;
    void PayFromRecord(BjSeatRecord& record, int64_t cents);
    void ShowSeatBank(int32_t seat);
    void SendPlay(uint32_t subKind, int32_t value);
    void MakeCurrent(int32_t seat);
    void CloseOutOfDate();

    BjPlayer* Seat(int32_t seat) const;
    void ShowCard(int32_t seat, uint8_t cardByte, bool faceDown, bool sideways);

    BjTableState state;
    int16_t tableCode = BjTableState::kUnknownTable;
    // A lost insurance is taken from the table once a round, although the record's insurance
    // byte stays set through the actions.
    bool insuranceSettled = false;
    // The own seat is played by the table's logic.
    bool playsItself = false;
    // Set by a peer of a newer version inside a handler; the game closes once it returns.
    bool closePending = false;
};
