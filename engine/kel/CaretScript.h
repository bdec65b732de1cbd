#pragma once

#include "engine/kel/kelScript.h"

class kelText;

// Blinks a text's caret: half a second on, half a second off, for as long as it lives.
class CaretScript : public kelScript
{
public:
    explicit CaretScript(kelText* text) : text(text) {}

    void ChangeState(int32_t newState) override;

private:
    kelText* text;
};
