#pragma once

#include "casino/online/DealerTableORVO.h"

#include <cstdint>

class Craps;
class CrapsORVO;
class ORVO;

extern template class GameTableORVO<CrapsORVO, Craps, SlotTableORVO>;
extern template class DealerTableORVO<CrapsORVO, Craps>;

// The craps table's adapter to the on-line session: the server takes the bets, rolls and
// settles; this side mirrors its table into the craps table and presents each roll.
class CrapsORVO : public DealerTableORVO<CrapsORVO, Craps>, public SlotTableORVO::Wire<60, 12, 184>
{
public:
    static constexpr uint8_t kNoPoint = 255;
    static constexpr uint8_t kWon = 1;
    static constexpr uint8_t kLost = 2;
    static constexpr uint8_t kMoved = 3;
    static constexpr uint8_t kReturned = 4;

    explicit CrapsORVO(ORVO* connection);

    // Each player's light shows whether it is done betting while the betting is open.
    void UpdateDoneBadges();

    int32_t GetDie1() const { return die1; }
    int32_t GetDie2() const { return die2; }
    // 0 while no point is on.
    int32_t GetPoint() const { return point == kNoPoint ? 0 : point; }

protected:
    bool ChipTarget(const SlotSeatRecord& seat, int32_t slot, int32_t& x,
                    int32_t& y) const override;
    bool IsWinningSlot(const SlotSeatRecord& seat, int32_t slot) const override;
    bool IsLosingSlot(const SlotSeatRecord& seat, int32_t slot) const override;
    void ShowBet(int32_t seat, int32_t area, int32_t dollars) override;
    void ReadHeader(std::span<const uint8_t> header) override;
    void NewRound(const TablePlay& play) override;
    int32_t Commission(int32_t area, int32_t change) const override;
    bool PlaceBotBet(int32_t index) override;
    void PressDone() override;

    // The roll: the dice thrown across the felt, then the point's puck moved, and a come bet
    // carried to its point once its chips have arrived.
    void LetHumanBet() override;
    void StartBetTimer(int32_t seconds) override;
    void TraceOutcome() const override;
    void ShowOutcome() override;
    bool AnimateOutcome(kelScript& round) override;
    void MarkOutcome() override;
    void TakeSettledChips() override;

private:
    uint8_t die1 = 1;
    uint8_t die2 = 1;
    uint8_t point = kNoPoint;
};
