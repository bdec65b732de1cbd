#pragma once

#include "engine/kel/kelDialogBox.h"

#include <array>
#include <cstdint>

class WEXPokerStandingsOKButton;
class kelGroupBox;
class kelText;

// The end of a game at a table of its own: the hand count, the limits and every player's
// money, richest first.
class WEXPokerStandingsDialog : public kelDialogBox
{
public:
    static constexpr int32_t kPicture = 25200;
    static constexpr int32_t kButtonPicture = 25009;
    static constexpr int32_t kRows = 8;

    WEXPokerStandingsDialog(int32_t unused, bool modal) : kelDialogBox(unused, modal) {}
    ~WEXPokerStandingsDialog() override;

    void SetUp();
    // Null keeps the message the dialog has.
    void ShowWithText(const char* text);

    WEXPokerStandingsOKButton* GetOKButton() const { return okButton; }
    kelText* GetInfo(int32_t line) const { return info[static_cast<size_t>(line)]; }
    kelText* GetRow(int32_t row) const { return rows[static_cast<size_t>(row)]; }

private:
    kelText*& Text(kelText*& slot, int32_t x, int32_t y);

    WEXPokerStandingsOKButton* okButton = nullptr;
    kelGroupBox* playersBox = nullptr;
    std::array<kelText*, 4> info{};
    std::array<kelText*, kRows> rows{};
};
