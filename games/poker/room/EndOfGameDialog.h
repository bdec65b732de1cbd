/*
 * Declares a dialog that owns its OK button and two text lines, all null until Build creates them.
 */
#pragma once

#include "games/poker/room/ViewGroup.h"

#include <cstdint>

class EndOfGameOKButton;
class kelText;

// A plain two-line announcement with an OK, built with the room.
class EndOfGameDialog : public ViewGroup
{
public:
    static constexpr int32_t kPicture = 3160;
    static constexpr int32_t kButtonView = 3163;

    EndOfGameDialog() : ViewGroup(true) {}
    ~EndOfGameDialog() override;

    void Build();

    EndOfGameOKButton* GetOKButton() const { return okButton; }
    // Lines count from 1. Any other number gives null, as do 1 and 2 before Build.
    kelText* GetLine(int32_t line) const
    {
        return line == 1 ? first : line == 2 ? second : nullptr;
    }

private:
    EndOfGameOKButton* okButton = nullptr;
    kelText* first = nullptr;
    kelText* second = nullptr;
};
