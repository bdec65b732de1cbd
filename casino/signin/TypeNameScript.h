#pragma once

#include "engine/kel/kelScript.h"

class CreditCardDialog;

// Types the player's name onto the card letter by letter, a click a letter, then shows OK. It
// holds its own dialog, so a second card can never be typed on through it.
class TypeNameScript : public kelScript
{
public:
    static constexpr int32_t kTypingSound = 100005;
    static constexpr int32_t kFirstDelay = 10;

    explicit TypeNameScript(CreditCardDialog* dialog) : dialog(dialog) {}
    void ChangeState(int32_t newState) override;

private:
    CreditCardDialog* dialog;
};
