#pragma once

#include "casino/room/TurnTimer.h"
#include "engine/kel/kelDialogBox.h"

#include <cstdint>

class CrapsDonePlaying;
class kelText;

// "Finished Betting": shown for each of the human's betting turns; its button ends the turn.
class CrapsDoneDialog : public kelDialogBox
{
public:
    static constexpr int32_t kPicture = 1065;
    static constexpr int32_t kX = 14;
    static constexpr int32_t kY = 360;

    CrapsDoneDialog();
    ~CrapsDoneDialog() override;

    // On-line, the roll timer counts down once a second and, at 0, ends the human's betting as
    // Done does.
    void Update() override;

    void Build();
    // On-line: the server's seconds until the roll, counted from now.
    void StartRollTimer(int32_t seconds);
    // The dialog with its "Done" button; the roll timer's text shows only on-line.
    void ShowForRollTimer();
    // The button and the dialog go away until the next turn.
    void HideAll();

    CrapsDonePlaying* GetButton() const { return button; }
    kelText* GetTimerText() const { return timerText; }

private:
    CrapsDonePlaying* button = nullptr;
    kelText* timerText = nullptr;
    TurnTimer rollTimer{"Roll Timer"};
};
