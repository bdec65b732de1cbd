#pragma once

#include "engine/kel/kelDialogBox.h"

#include <cstdint>

class BjDonePlaying;
class kelCheckBox;

// The pause at the end of a round: "Continue", and "Don't ask me again" to end the pauses.
class BjDoneDialog : public kelDialogBox
{
public:
    static constexpr int32_t kPicture = 1045;
    static constexpr int32_t kCheckBoxView = 1001;

    BjDoneDialog() : kelDialogBox(0, false) {}
    ~BjDoneDialog() override;

    // The title follows the standings; the parts are made on the first call.
    void Build();
    // Shown with the box unchecked.
    void Open();

    // "Next Hand" or "Tournament Over".
    static const char* TitleForTable();
    bool IsDontAskChecked() const;
    BjDonePlaying* GetButton() const { return button; }
    kelCheckBox* GetCheckBox() const { return checkBox; }

private:
    BjDonePlaying* button = nullptr;
    kelCheckBox* checkBox = nullptr;
};
