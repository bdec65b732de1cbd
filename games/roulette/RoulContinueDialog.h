#pragma once

#include "engine/kel/kelDialogBox.h"

class RoulContinueButton;
class kelCheckBox;

// "Finished Reviewing": holds the round after a spin until the human has seen the result.
class RoulContinueDialog : public kelDialogBox
{
public:
    static constexpr int32_t kPicture = 1045;

    RoulContinueDialog() : kelDialogBox(0, true) {}
    ~RoulContinueDialog() override;

    void Build();
    void Open();
    bool DontAskAgain() const;
    RoulContinueButton* GetButton() const { return button; }
    kelCheckBox* GetCheckBox() const { return checkBox; }

private:
    RoulContinueButton* button = nullptr;
    kelCheckBox* checkBox = nullptr;
};
