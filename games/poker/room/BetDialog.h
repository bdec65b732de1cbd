#pragma once

#include "games/poker/room/ViewGroup.h"

#include <array>
#include <cstdint>

class BetCancelButton;
class BetClearButton;
class BetDollarButton;
class BetOKButton;
class kelText;

// The amount of a bet or raise whose size the limits leave open, built from chips between a
// minimum and a maximum and never beyond the money at hand. OK answers 32700 and Cancel 32701;
// on the way each chip leaves its face value as the result and Clear minus what it cleared.
class BetDialog : public ViewGroup
{
public:
    static constexpr int32_t kBetPicture = 3400;
    static constexpr int32_t kRaisePicture = 3405;
    static constexpr int32_t kChips = 8;
    static constexpr std::array<int32_t, kChips> kChipValues = {1,   5,    25,   100,
                                                                500, 1000, 5000, 25000};

    explicit BetDialog(bool modal = false) : ViewGroup(modal) {}
    ~BetDialog() override;

    void Build();
    // The background of the mode and every button's picture again.
    void ResetLook();
    void SetBetMode();
    void SetRaiseMode();
    // The question, in dollars: the amount starts at the preset, cut to the money; a maximum of
    // 0 or less sets no maximum. Shows the dialog.
    void SetAmounts(int32_t money, int32_t minimum, int32_t maximum, int32_t preset);

    int32_t GetAmount() const { return amount; }
    int32_t GetMoneyLeft() const { return moneyLeft; }
    int32_t GetMinimum() const { return minimum; }
    int32_t GetMaximum() const { return maximum; }
    int32_t GetMode() const { return mode; }

    void AddToAmount(int32_t dollars) { amount += dollars; }
    void TakeFromAmount(int32_t dollars) { amount -= dollars; }
    void AddToMoneyLeft(int32_t dollars) { moneyLeft += dollars; }
    void TakeFromMoneyLeft(int32_t dollars) { moneyLeft -= dollars; }
    void ShowAmount();
    void ShowMoneyLeft();
    // Both texts refreshed, and the result a button leaves.
    void ShowAmounts(int32_t result);

    kelText* GetAmountText() const { return amountText; }
    kelText* GetMoneyLeftText() const { return moneyLeftText; }
    BetOKButton* GetBetOKButton() const { return okButton; }
    BetCancelButton* GetBetCancelButton() const { return cancelButton; }
    BetClearButton* GetBetClearButton() const { return clearButton; }
    BetDollarButton* GetChip(int32_t index) const { return chips[index]; }

private:
    kelText* amountText = nullptr;
    kelText* moneyLeftText = nullptr;
    int32_t amount = 0;
    int32_t moneyLeft = 0;
    BetOKButton* okButton = nullptr;
    int32_t minimum = 0;
    int32_t maximum = 0;
    int32_t mode = 0;
    BetCancelButton* cancelButton = nullptr;
    BetClearButton* clearButton = nullptr;
    std::array<BetDollarButton*, kChips> chips{};
};
