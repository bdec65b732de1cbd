#pragma once

#include "engine/kel/kelObject.h"

#include <array>
#include <cstdint>

class CasinoChipButton;
class ChipButtonCycleButton;
class ClearCurrentBetButton;
class Gambler;

// The chip selector at the lower right of a casino room: four chips of consecutive
// denominations, two arrows that shift them, and the erase button. In coin mode (the machines)
// only chips that are whole multiples of the coin can be used.
class BetAmountControls : public kelObject
{
public:
    static constexpr int32_t kChips = 4;

    ~BetAmountControls() override;

    void Build();
    void DisableAll();
    // The chips and the erase button; the chips are fitted to the human's bank.
    void Enable();
    // No chip worth more than the bank's largest denomination, the selected bet within the bank.
    void FitChipsToBank(Gambler* gambler);
    void RefreshCycleButtons();
    void SetCoinSize(int32_t dollars);
    void ApplyCoinFilter();
    // All four chips one denomination down or up, then the arrows and the coin filter.
    void ShiftChips(int32_t up);

    CasinoChipButton* GetChip(int32_t index) const { return chips[index]; }
    ChipButtonCycleButton* GetCycleButton(int32_t index) const { return cycleButtons[index]; }
    ClearCurrentBetButton* GetEraseButton() const { return eraseButton; }
    int32_t GetLargestChip() const { return largestChip; }
    int32_t IsCoinMode() const { return coinMode; }
    int32_t GetCoinSize() const { return coinSize; }

private:
    void BuildChips();
    void BuildCycleButtons();
    void BuildEraseButton();
    void StartAtMachineCoin();

    std::array<CasinoChipButton*, kChips> chips{};
    std::array<ChipButtonCycleButton*, 2> cycleButtons{};
    ClearCurrentBetButton* eraseButton = nullptr;
    int32_t coinMode = 0;
    int32_t coinSize = 0;
    int32_t largestChip = 0;
};
