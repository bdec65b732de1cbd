/*
 * Declares a button tied to one seat box, which it points to but does not delete.
 */
#pragma once

#include "engine/kel/kelButton.h"

#include <cstdint>

class CasinoPlayerBox;

// Empties its seat box's seat.
class ClearPlayerButton : public kelButton
{
public:
    explicit ClearPlayerButton(CasinoPlayerBox* box) : box(box) {}
    void DoAction(int32_t value) override;

private:
    CasinoPlayerBox* box;
};
