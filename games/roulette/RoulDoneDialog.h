#pragma once

#include "casino/room/TurnTimer.h"
#include "engine/kel/kelDialogBox.h"

#include <cstdint>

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

    // On-line, the spin timer counts down once a second and, at 0, ends the human's betting.
    void Update() override;

    void Build();
    void Open();
    // On-line: the server's seconds until the spin, counted from now.
    void StartSpinTimer(int32_t seconds);
    RoulDonePlaying* GetButton() const { return button; }
    kelText* GetTimerText() const { return timerText; }

private:
    RoulDonePlaying* button = nullptr;
    kelText* timerText = nullptr;
    TurnTimer spinTimer{"Spin Timer"};
};
