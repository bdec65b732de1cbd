#pragma once

#include "engine/kel/kelDialogBox.h"

#include <array>
#include <cstdint>

class CasinoRoom;
class Gambler;
class OutOfMoneyButton;
class kelButtonGroup;
class kelRadioButton;
class kelText;

// "You're Broke!": a loan, a reset of the character, or sitting out.
class OutOfMoneyDialog : public kelDialogBox
{
public:
    static constexpr int32_t kPicture = 1127;
    static constexpr int32_t kLoan = 0;
    static constexpr int32_t kReset = 1;
    static constexpr int32_t kSkip = 2;

    explicit OutOfMoneyDialog(CasinoRoom* room);
    ~OutOfMoneyDialog() override;

    void Build(Gambler* gambler);
    void ShowAll();
    // OK: the checked choice, then the table's round goes on and the dialog closes.
    void Apply();

    kelButtonGroup* GetChoices() const { return group; }
    kelRadioButton* GetChoice(int32_t value) const { return choices[value]; }
    OutOfMoneyButton* GetButton() const { return button; }

private:
    void ApplyChoice(int32_t value);

    CasinoRoom* room;
    OutOfMoneyButton* button = nullptr;
    kelButtonGroup* group = nullptr;
    std::array<kelRadioButton*, 3> choices{};
    Gambler* gambler = nullptr;
    kelText* options = nullptr;
};
