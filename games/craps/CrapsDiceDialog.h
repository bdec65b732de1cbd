#pragma once

#include "engine/kel/kelDialogBox.h"

#include <array>
#include <cstdint>

class CrapsDiceButton;
class CrapsDialogDice;
class CrapsDontAskBox;

// "Select a pair of dice": the human shooter picks two of six dice, or keeps the dice with "Ok".
class CrapsDiceDialog : public kelDialogBox
{
public:
    static constexpr int32_t kPicture = 4023;
    static constexpr int32_t kDiceView = 4024;
    static constexpr int32_t kDice = 6;

    CrapsDiceDialog();
    ~CrapsDiceDialog() override;

    void Build();
    // The button, the six dice, and off-line the check box unchecked.
    void ShowAll();
    bool IsDontAskChecked() const;

    CrapsDiceButton* GetButton() const { return button; }
    CrapsDialogDice* GetDie(int32_t die) const;
    CrapsDontAskBox* GetCheckBox() const { return checkBox; }

private:
    CrapsDiceButton* button = nullptr;
    std::array<CrapsDialogDice*, kDice> dice{};
    CrapsDontAskBox* checkBox = nullptr;
};
