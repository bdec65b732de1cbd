#pragma once

#include "games/roulette/RouletteBetSize.h"
#include "casino/online/SlotTableORVO.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class ORVO;

// The roulette table's adapter to the on-line session: the server opens the betting, echoes
// the bets, spins and pays; this side mirrors its table and presents each spin.
class RouletteORVO : public SlotTableORVO
{
public:
    static constexpr int32_t kBaseCode = 70;
    static constexpr std::size_t kHeaderSize = 32;
    static constexpr std::size_t kSeatSize = 160;
    static constexpr std::size_t kStateSize = kHeaderSize + 4 * kSeatSize;
    static constexpr int32_t kHistorySize = 26;
    static constexpr uint8_t kEmpty = 0xFF;
    static constexpr int32_t kMarkerSound = 6005;
    static constexpr int32_t kPlaqueTicks = 60;

    explicit RouletteORVO(ORVO* connection);
    ~RouletteORVO() override;

    static std::unique_ptr<GameORVO> Make(ORVO* connection);

    int32_t HasGame() override;
    int32_t IsReadyForMessages() override;
    int32_t IsIdleCheckWanted() override { return HasGame(); }
    void Shutdown() override;

    // The round script's on-line states, after a spin.
    void ShowWinnings();
    void MoveChips();
    void EndChips();

    // The newest number of the history: the last before the first empty byte; 0 when empty.
    int32_t GetWinningNumber() const;
    const std::array<uint8_t, kHistorySize>& GetHistory() const { return history; }
    // The table's order of the wire's history: newest first, -1 for none.
    static std::array<int32_t, kHistorySize>
    NewestFirst(const std::array<uint8_t, kHistorySize>& oldestFirst);

protected:
    Gambler* SeatGambler(int32_t seat) const override;
    CasinoBet* SeatBet(int32_t seat, int32_t spot) const override;
    kelScript* RoundScript() const override;
    bool ChipTarget(const SlotSeatRecord& seat, int32_t slot, int32_t& x,
                    int32_t& y) const override;
    bool IsWinningSlot(const SlotSeatRecord& seat, int32_t slot) const override;
    bool IsLosingSlot(const SlotSeatRecord& seat, int32_t slot) const override;
    void ShowSeatCleared(int32_t seat) override;
    void ShowBet(int32_t seat, int32_t spot, int32_t dollars) override;
    void ReadHeader(std::span<const uint8_t> header) override;
    void ShowHeader() override;
    void NewRound(const TablePlay& play) override;
    void OpenBetting(int32_t seconds) override;
    bool PlaceBotBet(int32_t index) override;
    void PressDone() override;
    void ShowResult() override;
    bool CanSendBet() const override;

private:
    std::array<uint8_t, kHistorySize> history{};
    // The spots the bot bets this round, in turn.
    std::vector<RouletteBetSize::PlannedBet> botPlan;
};

extern RouletteORVO* TheRouletteORVO;
