#pragma once

#include "engine/kel/kelDialogBox.h"

class RoulDonePlaying;
class kelText;

// "Finished Betting": its button ends the human's turn; the last human to bet starts the spin.
class RoulDoneDialog : public kelDialogBox
{
public:
    static constexpr int32_t kPicture = 1065;

    // Not modal: the human clicks chips onto the felt while it is open.
    RoulDoneDialog() : kelDialogBox(0, false) {}
    ~RoulDoneDialog() override;

    void Build();
    void Open();
    RoulDonePlaying* GetButton() const { return button; }

private:
    RoulDonePlaying* button = nullptr;
    kelText* timerText = nullptr;
};
