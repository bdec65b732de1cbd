#pragma once

#include "engine/kel/kelButton.h"

#include <cstdint>

class BaseballMatchDialog;

// Match or Fold: a click answers with the button's value.
class BaseballMatchButton : public kelButton
{
public:
    BaseballMatchButton(BaseballMatchDialog* dialog, int16_t value) : value(value), dialog(dialog)
    {
    }

    void DoAction(int32_t unused) override;

private:
    int16_t value;
    BaseballMatchDialog* dialog;
};
