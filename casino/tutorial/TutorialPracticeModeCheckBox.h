#pragma once

#include "engine/kel/kelCheckBox.h"

// The tutorial's practice box: the game warns of plays the strategy does not recommend.
class TutorialPracticeModeCheckBox : public kelCheckBox
{
public:
    TutorialPracticeModeCheckBox() : kelCheckBox(0) {}
    void DoAction(int32_t value) override;
};
