/*
 * Declares a High or Low dialog that keeps its choice as 1 or 2 and holds one button and one
 * caption for each.
 */
#pragma once

#include "games/poker/room/PokerValueButton.h"
#include "games/poker/room/ViewGroup.h"

#include <array>
#include <cstdint>

class kelText;

// Pass the Trash's declaration: High or Low, High each time it opens.
class PokerSimpleDeclareHiLoDialog : public ViewGroup
{
public:
    using Button = PokerValueButton<PokerSimpleDeclareHiLoDialog>;

    static constexpr int32_t kPicture = 3705;
    static constexpr int32_t kHelpTopic = 91;
    static constexpr int32_t kHigh = 1;
    static constexpr int32_t kLow = 2;

    PokerSimpleDeclareHiLoDialog() : ViewGroup(false) {}
    ~PokerSimpleDeclareHiLoDialog() override;

    void Build();
    void Show();
    void Press(int32_t value);

    int32_t GetSelection() const { return selection; }
    // The value must be kHigh or kLow: 1 reads slot 0 and 2 reads slot 1. The result is null
    // before Build.
    Button* GetButton(int32_t value) const { return buttons[value - 1]; }

private:
    std::array<Button*, 2> buttons{};
    std::array<kelText*, 2> captions{};
    int16_t selection = kHigh;
};
