#pragma once

#include <array>
#include <cstdint>

class kelView;

// The board's game number: a label and four digits, thousands to units.
class KenoGameNumberDisplay
{
public:
    static constexpr int32_t kLabelView = 6054;
    static constexpr std::array<int32_t, 4> kDigitViews{6028, 6029, 6030, 6031};

    KenoGameNumberDisplay();
    ~KenoGameNumberDisplay();

    void SetNumber(int32_t number);
    void Show();
    void Hide();
    // A digit's cel is the digit less 1; the digit 0 is the last cel.
    static int32_t CelOfDigit(int32_t digit);
    kelView* GetDigit(int32_t index) const { return digits[index]; }
    kelView* GetLabel() const { return label; }

private:
    kelView* label = nullptr;
    std::array<kelView*, 4> digits{};
};
