#pragma once

#include "engine/kel/kelButton.h"

#include <cstdint>

class WEXPokerStandingsDialog;

// Closes the standings; after a game over the table starts the next game.
class WEXPokerStandingsOKButton : public kelButton
{
public:
    explicit WEXPokerStandingsOKButton(WEXPokerStandingsDialog* dialog) : dialog(dialog) {}

    void DoAction(int32_t value) override;

private:
    WEXPokerStandingsDialog* dialog;
};
