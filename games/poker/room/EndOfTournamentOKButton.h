/*
 * The tournament dialog's OK button, holding a pointer to the dialog it closes.
 */
#pragma once

#include "engine/kel/kelButton.h"

class EndOfTournamentDialog;

class EndOfTournamentOKButton : public kelButton
{
public:
    explicit EndOfTournamentOKButton(EndOfTournamentDialog* dialog) : dialog(dialog) {}

    void DoAction(int32_t value) override;

private:
    EndOfTournamentDialog* dialog;
};
