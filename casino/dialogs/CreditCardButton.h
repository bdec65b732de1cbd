#pragma once

#include "engine/kel/kelButton.h"

class CreditCardDialog;

// The card's OK: closes the card, and at the billion-dollar level enters the hall of fame.
class CreditCardButton : public kelButton
{
public:
    explicit CreditCardButton(CreditCardDialog* dialog) : dialog(dialog) {}
    void DoAction(int32_t value) override;

private:
    CreditCardDialog* dialog;
};
