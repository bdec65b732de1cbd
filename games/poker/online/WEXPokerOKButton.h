/*
 * Ties a button to the one discard dialog that its action confirms; the pointer is not owned, so
 * the dialog must outlive any click.
 */
#pragma once

#include "engine/kel/kelButton.h"

class WEXDiscardDialog;

// Takes the draw as marked.
class WEXPokerOKButton : public kelButton
{
public:
    explicit WEXPokerOKButton(WEXDiscardDialog* dialog) : dialog(dialog) {}
    void DoAction(int32_t unused) override;

private:
    WEXDiscardDialog* dialog;
};
