#pragma once

#include "games/poker/room/PokerValueButton.h"
#include "games/poker/room/ViewGroup.h"

#include <array>
#include <cstdint>

class kelText;

// The Criss Cross declaration: High, Low or Both, and for Both the board line the hand plays.
// The choice carries over from hand to hand until a button changes it.
class PokerDeclareHiLoDialog : public ViewGroup
{
public:
    using Button = PokerValueButton<PokerDeclareHiLoDialog>;

    static constexpr int32_t kPicture = 3816;
    static constexpr int32_t kHelpTopic = 93;
    static constexpr int32_t kMarkView = 25004;
    static constexpr int32_t kFirstLineView = 3815;
    static constexpr int32_t kSecondLineView = 3817;
    // Button values: the three declarations, then Both on the first or the second line.
    static constexpr int32_t kHigh = 1;
    static constexpr int32_t kLow = 2;
    static constexpr int32_t kBoth = 3;
    static constexpr int32_t kBothFirstLine = 4;
    static constexpr int32_t kBothSecondLine = 5;
    // Show's modes: the lines Both may use.
    static constexpr int32_t kFirstLineOnly = 1;
    static constexpr int32_t kSecondLineOnly = 2;
    static constexpr int32_t kEitherLine = 3;

    static constexpr int32_t kTitleFont = 32;

    PokerDeclareHiLoDialog() : ViewGroup(false) {}
    ~PokerDeclareHiLoDialog() override;

    void Build();
    void Show(int32_t mode);
    // A declare button's click, or a board line's, which stands for Both on that line.
    void Press(int32_t value);

    // 1 high, 2 low, 3 both.
    int32_t GetSelection() const { return selection; }
    int32_t GetLine() const { return line; }
    Button* GetButton(int32_t value) const { return buttons[value - 1]; }
    Button* GetLineButton(int32_t lineNumber) const { return lineButtons[lineNumber - 1]; }

    // A choice's name beside its mark, where the mark answers clicks.
    static kelText* AddCaption(ViewGroup& dialog, const kelButton& mark, const char* name);

private:
    void SelectOnly(int32_t first, int32_t second);
    void EnableLine(int32_t lineNumber, bool enabled);

    std::array<Button*, 5> buttons{};
    std::array<Button*, 2> lineButtons{};
    std::array<kelText*, 3> captions{};
    // A first OK without a press declares High: a declaration of none would be asked again and
    // again at the showdown.
    int16_t selection = kHigh;
    int16_t line = 1;
};
