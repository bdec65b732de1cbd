#pragma once

#include "engine/kel/kelButton.h"

// The tutorial's close box: the tutorial goes off for this game.
class TutorialCloseBox : public kelButton
{
public:
    void DoAction(int32_t value) override;
};
