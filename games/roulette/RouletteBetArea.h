#pragma once

#include "casino/bank/BetArea.h"

#include <cstdint>

class kelView;

// One of the 158 spots of the layout: a transparent, shape-exact area holding one bet for each
// of the four seats, which settles the current seat against the winning number and sweeps its
// lost chip to the house.
class RouletteBetArea : public BetArea
{
public:
    static constexpr int32_t kSpotView = 110012;
    static constexpr int32_t kHighlightView = 100010;
    static constexpr int32_t kHighlightPriority = 10;

    RouletteBetArea() = default;
    ~RouletteBetArea() override;

    CasinoBet* CreateBet() override;
    int32_t IsOpen(int32_t adding) override;
    void PlaceBet(int32_t adding, const Money& chip, int32_t betIndex, int32_t checks) override;
    void ResetBets() override;
    void ShowWinHighlight();
    void RemoveWinHighlight();

    void Setup(int32_t spot);
    // 2 when the current seat's bet wins on `number`, else 0; the bet is settled either way.
    int32_t SettleCurrentSeat(int32_t number);
    void SweepLosingChip();

    int32_t GetSpot() const { return areaKind; }
    bool HasWinHighlight() const { return highlight != nullptr; }

private:
    kelView* highlight = nullptr;
};
