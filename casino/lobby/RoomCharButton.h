#pragma once

#include "engine/kel/kelButton.h"

#include <cstdint>

// One of the character room's buttons; what it does is its action, one of the room's.
class RoomCharButton : public kelButton
{
public:
    enum class Action
    {
        CharacterUp,
        CharacterDown,
        Group,
        LineUpOrCharacter,
        LineUp,
        LineDown,
        Play,
    };

    RoomCharButton(Action action, int32_t step) : action(action), step(step) {}

    void DoAction(int32_t value) override;

private:
    Action action;
    // The group buttons' change.
    int32_t step;
};
