#pragma once

#include "engine/kel/kelScript.h"

#include <cstdint>

// The script of a held button: after the button's repeat delay, and then every repeat interval,
// it acts again for as long as the button stays held on it.
class kelButtonRepeatScript : public kelScript
{
public:
    // `alternate`: DoAltAction, as the right button gives, instead of DoAction.
    explicit kelButtonRepeatScript(bool alternate) : alternate(alternate) {}

    void ChangeState(int32_t newState) override;

private:
    bool alternate;
};
