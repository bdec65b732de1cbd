#pragma once

#include "games/poker/room/ViewGroup.h"

class DealButton;
class kelText;

// Between hands: the game's name, its game line, the betting limits, and Deal.
class DealDialog : public ViewGroup
{
public:
    static constexpr int32_t kPicture = 100013;

    DealDialog() : ViewGroup(false) {}
    ~DealDialog() override;

    void Build();
    // The table's limits from the table minimum, written here, and the dialog shown.
    void ShowLimits();
    // The game's name, the game line and the limits as the table holds them now.
    void Refresh();

    DealButton* GetDealButton() const { return dealButton; }
    kelText* GetGameLine() const { return gameLine; }
    kelText* GetLimitsText() const { return limitsText; }

private:
    DealButton* dealButton = nullptr;
    kelText* gameLine = nullptr;
    kelText* limitsText = nullptr;
};
