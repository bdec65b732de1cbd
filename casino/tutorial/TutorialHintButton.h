#pragma once

#include "engine/kel/kelButton.h"

// The tutorial's Hint: the room shows its advice.
class TutorialHintButton : public kelButton
{
public:
    void DoAction(int32_t value) override;
};
