#pragma once

#include "engine/kel/kelDialogBox.h"

#include <cstdint>

class CrapsContinueButton;
class CrapsDontAskBox;

// "Finished Reviewing": holds the round after a payout until the human presses "Continue".
class CrapsContinueDialog : public kelDialogBox
{
public:
    static constexpr int32_t kPicture = 1045;
    static constexpr int32_t kX = 14;
    static constexpr int32_t kY = 350;

    CrapsContinueDialog();
    ~CrapsContinueDialog() override;

    void Build();
    // The button, and off-line the check box unchecked.
    void ShowAll();
    void HideAll();
    bool IsDontAskChecked() const;

    CrapsContinueButton* GetButton() const { return button; }
    CrapsDontAskBox* GetCheckBox() const { return checkBox; }

private:
    CrapsContinueButton* button = nullptr;
    CrapsDontAskBox* checkBox = nullptr;
};
