#pragma once

#include "casino/dialogs/CasinoDialogTab.h"

#include <array>
#include <cstdint>

class CasinoGameDialog;
class CasinoPlayerBox;
class PlayerSwapButton;
class kelText;
class kelView;

// Who sits at the table: four seat boxes over the dialog's working records. At poker the eight
// seats are shown four at a time.
class CasinoPlayersTab : public CasinoDialogTab
{
public:
    static constexpr int32_t kBoxes = 4;

    explicit CasinoPlayersTab(CasinoGameDialog* dialog);
    ~CasinoPlayersTab() override;

    void InitPage() override;
    // 1 shows seats 0 to 3, 0 seats 4 to 7.
    void ShowSeats(int32_t firstHalf);
    // The boxes show the working records again, after the sign-in dialog changed one.
    void Refill();
    void CloseLists();

    CasinoGameDialog* GetDialog() const { return dialog; }
    CasinoPlayerBox* GetBox(int32_t index) const { return boxes[index]; }
    PlayerSwapButton* GetSwapButton(int32_t index) const { return swapButtons[index]; }
    kelView* GetHighlight() const { return highlight; }

private:
    void MakeSwapButtons();
    void MakeHighlight();

    CasinoGameDialog* dialog;
    std::array<CasinoPlayerBox*, kBoxes> boxes{};
    std::array<PlayerSwapButton*, 2> swapButtons{};
    kelText* otherPlayers = nullptr;
    kelView* highlight = nullptr;
    int32_t firstSeat = 0;
};
