#pragma once

#include "casino/online/DealerTableORVO.h"
#include "games/roulette/RouletteBetSize.h"

#include <array>
#include <cstdint>
#include <vector>

class ORVO;
class Roulette;
class RouletteORVO;

extern template class GameTableORVO<RouletteORVO, Roulette, SlotTableORVO>;
extern template class DealerTableORVO<RouletteORVO, Roulette>;

// The roulette table's adapter to the on-line session: the server opens the betting, echoes
// the bets, spins and pays; this side mirrors its table and presents each spin.
class RouletteORVO : public DealerTableORVO<RouletteORVO, Roulette>,
                     public SlotTableORVO::Wire<70, 32, 160>
{
public:
    static constexpr int32_t kHistorySize = 26;
    static constexpr uint8_t kEmpty = 0xFF;
    static constexpr int32_t kMarkerSound = 6005;

    explicit RouletteORVO(ORVO* connection);

    // The newest number of the history: the last before the first empty byte; 0 when empty.
    int32_t GetWinningNumber() const;
    // The round script's last step of a spin's chips: the tables' shared one.
    void EndChips() { FinishChips(); }
    const std::array<uint8_t, kHistorySize>& GetHistory() const { return history; }
    // The table's order of the wire's history: newest first, -1 for none.
    static std::array<int32_t, kHistorySize>
    NewestFirst(const std::array<uint8_t, kHistorySize>& oldestFirst);

protected:
    bool ChipTarget(const SlotSeatRecord& seat, int32_t slot, int32_t& x,
                    int32_t& y) const override;
    bool IsWinningSlot(const SlotSeatRecord& seat, int32_t slot) const override;
    bool IsLosingSlot(const SlotSeatRecord& seat, int32_t slot) const override;
    void ShowBet(int32_t seat, int32_t spot, int32_t dollars) override;
    void ReadHeader(std::span<const uint8_t> header) override;
    void ShowHeader() override;
    void NewRound(const TablePlay& play) override;
    bool CanSendBet() const override;
    bool PlaceBotBet(int32_t index) override;
    void PressDone() override;

    // The spin: the marker set on the winning number, then the history board moved on, and
    // the marker taken off once the banks are settled.
    void LetHumanBet() override;
    void StartBetTimer(int32_t seconds) override;
    void TraceOutcome() const override;
    void ShowOutcome() override;
    bool AnimateOutcome(kelScript& round) override;
    void MarkOutcome() override;
    void ClearOutcome() override;

private:
    std::array<uint8_t, kHistorySize> history{};
    // The spots the bot bets this round, in turn.
    std::vector<RouletteBetSize::PlannedBet> botPlan;
};
