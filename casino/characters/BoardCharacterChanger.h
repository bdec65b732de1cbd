#pragma once

#include "engine/kel/kelButton.h"

#include <cstdint>

class BoardCharacter;

// The invisible button over a seat's portrait: a press silences the character, and off-line it
// opens the player's statistics (left button) or shows the player's bets while held (right);
// on-line the right button ejects the player, or pings it with Shift held.
class BoardCharacterChanger : public kelButton
{
public:
    static constexpr int32_t kWidth = 100;
    static constexpr int32_t kHeight = 84;

    explicit BoardCharacterChanger(BoardCharacter* owner) : owner(owner) {}

    int32_t HandleEvent(kelEvent& event) override;
    void Show() override;
    void DoAction(int32_t value) override;
    void DoAltAction() override;

private:
    BoardCharacter* owner;
    // Shift held with the last press: the alternate action pings instead of ejecting.
    bool shiftHeld = false;
};
