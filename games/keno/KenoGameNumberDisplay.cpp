/*
 * Shows a game number as four digit views beside a label, all made once in the constructor.
 * SetNumber changes only the cels and Show and Hide only the visibility, so a number can be set
 * while the display is hidden.
 */
#include "games/keno/KenoGameNumberDisplay.h"

#include "engine/kel/kelView.h"

#include <utility>

namespace
{
constexpr int32_t kPriority = 20;
constexpr int32_t kLabelX = 270;
constexpr int32_t kDigitX = 290;
constexpr int32_t kDigitStep = 24;
constexpr int32_t kY = 150;
constexpr int32_t kZeroCel = 9;

kelView* MakeView(int32_t view, int32_t x)
{
    auto* made = new kelView;
    made->InitAt(view, x, kY, kPriority);
    return made;
}
} // namespace

KenoGameNumberDisplay::KenoGameNumberDisplay()
{
    label = MakeView(kLabelView, kLabelX);
    for (std::size_t index = 0; index < digits.size(); ++index)
        digits[index] =
            MakeView(kDigitViews[index], kDigitX + kDigitStep * static_cast<int32_t>(index));
}

KenoGameNumberDisplay::~KenoGameNumberDisplay()
{
    Hide();
    delete std::exchange(label, nullptr);
    for (kelView*& digit : digits)
        delete std::exchange(digit, nullptr);
}

int32_t KenoGameNumberDisplay::CelOfDigit(int32_t digit)
{
    // The digits 1 to 9 take cels 0 to 8, and 0 takes cel 9.
    return digit == 0 ? kZeroCel : digit - 1;
}

void KenoGameNumberDisplay::SetNumber(int32_t number)
{
    // Leading zeros are kept: 47 gives 0, 0, 4, 7. The number must lie between 0 and 9999 for each
    // value to be a single digit.
    const std::array<int32_t, 4> values{number / 1000, number % 1000 / 100, number % 100 / 10,
                                        number % 10};
    for (std::size_t index = 0; index < digits.size(); ++index)
        digits[index]->SetCel(CelOfDigit(values[index]));
}

void KenoGameNumberDisplay::Show()
{
    label->Show();
    for (kelView* digit : digits)
        digit->Show();
}

void KenoGameNumberDisplay::Hide()
{
    label->Hide();
    for (kelView* digit : digits)
        digit->Hide();
}
