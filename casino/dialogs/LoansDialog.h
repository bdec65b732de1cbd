#pragma once

#include "engine/kel/kelDialogBox.h"

#include <array>
#include <cstdint>

class CasinoRoom;
class LoansButton;
class kelText;

// The loan office: what the player owes, the credit level, and the loan to take or repay under
// the casino's loan rules.
class LoansDialog : public kelDialogBox
{
public:
    static constexpr int32_t kPicture = 1247;

    LoansDialog(CasinoRoom* room, int32_t seat);
    ~LoansDialog() override;

    void Build();
    // The texts and which buttons can be pressed follow the player's record.
    void Refresh();
    void Press(int32_t index);

    kelText* GetOwedText() const { return owed; }
    kelText* GetLevelText() const { return level; }
    LoansButton* GetButton(int32_t index) const { return buttons[index]; }

private:
    bool CanRepay() const;

    CasinoRoom* room;
    int32_t seat;
    kelText* owed = nullptr;
    kelText* level = nullptr;
    std::array<LoansButton*, 3> buttons{};
};
