#pragma once

#include "engine/kel/kelListBox.h"

// The sign-in list of players: choosing a row chooses that player.
class LoginListBox : public kelListBox
{
public:
    void SelectionChanged(int32_t index) override;
};
